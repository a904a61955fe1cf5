#pragma once

#include <memory>
#include <string>

#include "app/popup/PopupWindow.h"

namespace velkars {

class ArchiveBinder;
class Image;
struct Sprite;
class MovieView;
class Text;
struct Doll;
struct MarryInfo;

// Asks before a marriage, with the ring's count before and after.
class MarryConfirmPop : public PopupWindow {
 public:
  void OpenView();
  void CloseView() { Dismiss(); }
  void OnBtnConfirm();
  void OnBtnCancel() { CloseView(); }

  void Bind(Binder& bind) override;

 private:
  Ref<Text> TxtConfirm, TxtCost;
  Ref<Image> ImgItem;
};

// The certificate of a married doll, with the wedding's date and a way to see it again.
class MarryFilePop : public PopupWindow {
 public:
  void OpenView();
  void CloseView();
  void SetData();
  void OnBtnReplay();
  void OnBtnBack() { CloseView(); }

  void Bind(Binder& bind) override;

 private:
  void OnHead(std::shared_ptr<Sprite> picture);
  void OnFigure(std::shared_ptr<Sprite> picture);

  Ref<Node> CardRoot, CharRoot;
  Ref<Image> ImgCharHead, ImgChar;
  Ref<Text> TxtDesc, TxtName, TxtDate;
};

// Plays the wedding movie shipped with the app, then the marriage story.
class MarryPop : public PopupWindow {
 public:
  void OpenView();
  void CloseView();

  void Bind(Binder& bind) override;

 private:
  void OnFrame() override;
  void OnBound(ArchiveBinder* binder);

  Ref<MovieView> MoviePlayer;
  bool isPlay = false;
  std::string avgid;
};

// The wedding movie of the doll's school, then her marriage story, with the scene masked meanwhile.
void PlayWedding(const Doll& doll, std::function<void()> afterwards = nullptr);
// The date of a wedding in the game's time zone, "yyyy.MM.dd".
std::string WeddingDate(std::int64_t marryTime, int zoneHours);

}  // namespace velkars
