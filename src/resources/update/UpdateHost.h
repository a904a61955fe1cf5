#pragma once

#include <functional>
#include <memory>
#include <string>

namespace velkars {

// What the updater needs of the game around it.
class UpdateHost {
 public:
  // The game root with its popups and pre-loading view.
  static std::shared_ptr<UpdateHost> OfGameRoot();
  virtual ~UpdateHost() = default;

  virtual std::string GameVersion() const = 0;
  virtual void SetResourceVersion(const std::string& version) = 0;

  // Closes the confirm popup first, which would otherwise keep the message from opening.
  virtual void ShowMessage(const std::string& title, const std::string& content, std::function<void()> onClose) = 0;
  virtual void SetProgress(float fraction) = 0;
  virtual void SetProgress(float fraction, const std::string& tip) = 0;
  // An empty text hides the line.
  virtual void SetDownSpeed(const std::string& text) = 0;
  // False on a channel that has none.
  virtual bool OpenStorePage() = 0;
};

}  // namespace velkars
