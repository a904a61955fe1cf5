#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/ApplicationFacade.h"
#include "app/NotificationHandler.h"
#include "app/scene/OrvSceneManager.h"
#include "engine/scene/Node.h"

namespace velkars {

// A mediator that also answers what comes through the request queue, which stays held until it is released. Every
// reply is answered by OnReply or OnSuccess, which release it; a handler that acts on its scene is handed the root
// (OnSuccess<Root>), and a reply that several scenes answer is left to the one shown (OnSuccessIn<Root>). One that
// keeps the queue held on purpose while something plays out is answered by OnReplyHeld or OnSuccessHeld.
class GameMediator : public Mediator {
 public:
  // The root of the scene shown, when it is a Root: how a mediator, and what it calls back, reach the scene outside
  // the handlers below.
  template <class Root>
  static Root* Shown() {
    return OrvSceneManager::ShownRoot<Root>();
  }

 protected:
  using Mediator::Mediator;
  // What a refusal shows. It runs onClose, if any, once the player has seen it.
  using ErrorPopup = std::function<void(const std::string& code, std::function<void()> onClose)>;
  template <class Root>
  using RootHandler = std::function<void(Root&, const Notification&)>;
  using HeldHandler = std::function<void(const Notification&, QueueHold&)>;

  // Releases the queue, then runs the handler, if any, whatever the code. Also serves scene arrivals.
  void OnReply(std::string_view name, Handler handler = nullptr);
  // Releases the queue; runs the handler on code "1", and shows the error popup on any other, then afterError.
  void OnSuccess(std::string_view name, Handler handler, std::function<void()> afterError = nullptr);
  // Codes to which a feature's server gives meanings of their own, each answered by its handler (none: quietly)
  // instead of the error popup.
  using OwnCodes = std::vector<std::pair<std::string, Handler>>;
  void OnSuccess(std::string_view name, Handler handler, OwnCodes codes, std::function<void()> afterError = nullptr);

  // The same with the root of Root's scene, which the handler is given only while that scene is shown: a reply that
  // comes after the player has left it is released, and refused, all the same.
  template <class Root>
  void OnReply(std::string_view name, RootHandler<Root> handler) {
    OnReply(name, ForRoot(std::move(handler)));
  }
  template <class Root>
  void OnSuccess(std::string_view name, RootHandler<Root> handler, std::function<void()> afterError = nullptr) {
    OnSuccess(name, ForRoot(std::move(handler)), std::move(afterError));
  }
  template <class Root>
  void OnSuccess(std::string_view name, RootHandler<Root> handler, OwnCodes codes,
                 std::function<void()> afterError = nullptr) {
    OnSuccess(name, ForRoot(std::move(handler)), std::move(codes), std::move(afterError));
  }

  // For a reply that several scenes answer, each its own way: while Root's scene is not the one shown, the reply is
  // left as it came, queue and all, to the mediator of the scene that is.
  template <class Root>
  void OnReplyIn(std::string_view name, RootHandler<Root> handler) {
    OnReplyTo<Root>(name, &Shown<Root>, std::move(handler));
  }
  template <class Root>
  void OnSuccessIn(std::string_view name, RootHandler<Root> handler, std::function<void()> afterError = nullptr) {
    OnSuccessTo<Root>(name, &Shown<Root>, std::move(handler), std::move(afterError));
  }

  // The same for a view that find answers (a panel, a popup), or none while another view is the one to answer.
  template <class View>
  void OnReplyTo(std::string_view name, std::function<View*()> find, RootHandler<View> handler) {
    On(name, [find = std::move(find), handler = std::move(handler)](const Notification& note) {
      View* view = find();
      if (!view) return;
      Release(note);
      handler(*view, note);
    });
  }
  template <class View>
  void OnSuccessTo(std::string_view name, std::function<View*()> find, RootHandler<View> handler,
                   std::function<void()> afterError = nullptr) {
    OnReplyTo<View>(
        name, std::move(find),
        [this, handler = std::move(handler), afterError = std::move(afterError)](View& view, const Notification& note) {
          if (!note.Succeeded()) return ShowRefusal(note.Code(), afterError);
          handler(view, note);
        });
  }
  // The same where no view is handed over: the reply is left to another while answers() is false.
  void OnReplyWhile(std::string_view name, std::function<bool()> answers, Handler handler = nullptr);
  void OnSuccessWhile(std::string_view name, std::function<bool()> answers, Handler handler,
                      std::function<void()> afterError = nullptr);

  // For a reply that may keep the queue held while something plays out: the handler is given the hold (QueueHold),
  // and a refusal is released and shown as OnSuccess does.
  void OnReplyHeld(std::string_view name, HeldHandler handler);
  // The same, left to another while answers() is false.
  void OnReplyHeld(std::string_view name, std::function<bool()> answers, HeldHandler handler);
  void OnSuccessHeld(std::string_view name, HeldHandler handler, std::function<void()> afterError = nullptr);

  template <class Self>
  void OnReply(std::string_view name, void (Self::*handler)(const Notification&)) {
    OnReply(name, Bound(handler));
  }
  template <class Self>
  void OnSuccess(std::string_view name, void (Self::*handler)(const Notification&),
                 std::function<void()> afterError = nullptr) {
    OnSuccess(name, Bound(handler), std::move(afterError));
  }

  // For a feature whose server sends codes of its own: what OnSuccess and OnSuccessIn show for a refusal instead of
  // the common error popup. Set it in the constructor, before the replies.
  void ShowErrorsWith(ErrorPopup popup) { errorPopup_ = std::move(popup); }
  // What this mediator shows for a refusal that a handler of its own has to answer.
  void ShowRefusal(const std::string& code, std::function<void()> onClose = nullptr) const;

  // The scene root that an arrival notification carries.
  template <class Root>
  static Root* RootOf(const Notification& arrival) {
    return arrival.Get<Ref<Node>>()->template Require<Root>();
  }

 private:
  static void Release(const Notification& reply);
  template <class Root>
  static Handler ForRoot(RootHandler<Root> handler) {
    return [handler = std::move(handler)](const Notification& note) {
      if (Root* root = Shown<Root>()) handler(*root, note);
    };
  }
  template <class Self>
  Handler Bound(void (Self::*handler)(const Notification&)) {
    return [self = static_cast<Self*>(this), handler](const Notification& note) { (self->*handler)(note); };
  }

  ErrorPopup errorPopup_;
};

}  // namespace velkars
