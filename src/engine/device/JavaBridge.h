#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace velkars {

// An argument or a result; monostate is a method that answers nothing.
using JavaValue = std::variant<std::monostate, bool, int, std::string>;
using JavaArguments = std::vector<JavaValue>;

// A call threw, or there is no Java side to take it.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class JavaTarget {
  Class,
  // The object in the class's static field "currentActivity".
  CurrentActivity,
};

// The Java side of the app, supplied by the platform.
class JavaRuntime {
 public:
  virtual ~JavaRuntime() = default;
  virtual JavaValue Call(JavaTarget target, const std::string& className, const std::string& method,
                         const JavaArguments& arguments) = 0;
};

// Calls into Java by class and method, and takes messages back by name.
class JavaBridge {
 public:
  using Receiver = std::function<void(const std::string& text)>;

  // None removes the runtime, with every receiver and waiting message.
  static void Install(std::shared_ptr<JavaRuntime> runtime);
  static bool IsAvailable();

  // Both throw JavaError.
  static JavaValue CallStatic(const std::string& className, const std::string& method,
                              const JavaArguments& arguments = {});
  static JavaValue CallActivity(const std::string& className, const std::string& method,
                                const JavaArguments& arguments = {});

  // Replaces the receiver of that message; an empty one removes it.
  static void Listen(const std::string& message, Receiver receiver);
  // For the Java side, from any thread.
  static void Post(std::string message, std::string text);
  // Called once a frame by the application loop.
  static void DeliverMessages();
};

}  // namespace velkars
