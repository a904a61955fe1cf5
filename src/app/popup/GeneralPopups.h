#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"

namespace velkars {

class Text;

// The toast: up to five short lines that fade by themselves and take no input.
class GeneralTipPopWinController : public Component {
 public:
  void Show(const std::string& text, bool isRight = false);
  void CloseAll();

  void Bind(Binder& bind) override;

 private:
  Node* TakeLabel();
  void Retire(Ref<Node> label);
  using Windows = std::vector<std::pair<const Node*, Rect>>;
  struct Under {
    Windows windows;
    std::vector<bool> shown;  // Which of the windows, and of the groups inside them, can be seen.
    const Node* middle = nullptr;
    std::vector<Rect> words;  // The lines of the shown texts, as a reply fills in a name.
    bool operator==(const Under&) const = default;
  };

  void OnLateFrame() override;
  Under WhatLiesUnder() const;
  static std::vector<bool> PartsShown(const Windows& windows);
  void Place();
  Vec2 ShiftClear() const;

  Ref<Node> labelPref;
  float LineStep = 0;
  std::vector<Ref<Node>> showLabels_;  // Newest first.
  std::vector<Ref<Node>> pool_;
  float firstX_ = 0;
  Under placedUnder_, seenUnder_;
  std::uint64_t seenRevision_ = 0, seenTextRevision_ = 0;
  bool settling_ = false;
};

// The message and confirm popups, of which one at a time is open. A dialog of the request queue waits for its turn
// and is never replaced, because the queue stays held until it has been answered.
class GeneralDialog : public PopupWindow {
 public:
  // Runs `open`, which opens one of the two, as soon as both are closed.
  static void ShowFailure(std::function<void()> open);
  static void ForgetWaiting();
  static void OpenWaiting();

  void Bind(Binder& bind) override;

 protected:
  // False when the request is dropped, or kept to be made `again` later.
  bool MayOpen(const GeneralDialog& other, std::function<void()> again) const;
  void OnHidden() override { showsFailure_ = false; }

  Ref<Text> Title;
  Ref<Text> Content;

 private:
  bool showsFailure_ = false;
};

// A title and a text with one button.
class GeneralPopwinController : public GeneralDialog {
 public:
  void OpenView(const std::string& title, const std::string& content, std::function<void()> onClose = nullptr,
                bool center = false);
  void CloseView();

  void Bind(Binder& bind) override;

 private:
  std::function<void()> onClose_;
};

// A title and a text with confirm and cancel.
class GeneralOptionPopwinController : public GeneralDialog {
 public:
  void OpenView(const std::string& title, const std::string& content, std::function<void()> onConfirm,
                std::function<void()> onCancel = nullptr);
  void OnConfirmClick();
  void OnCancelClick();

  void Bind(Binder& bind) override;

 private:
  std::function<void()> onConfirm_;
  std::function<void()> onCancel_;
};

}  // namespace velkars
