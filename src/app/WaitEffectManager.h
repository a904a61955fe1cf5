#pragma once

#include "engine/scene/Component.h"

namespace velkars {

// The busy animation, held by a request ("_Note") or by a wait inside a scene, and the separate input mask.
class WaitEffectManager : public Component {
 public:
  static inline Ref<WaitEffectManager> Instance;

  void InitWaitingEffect() { Instance = this; }
  void StartWaitEffect_Note() { Start(notificationWaiting_); }
  void EndWaitEffect_Note() { End(notificationWaiting_, insceneWaiting_); }
  void StartWaitEffect() { Start(insceneWaiting_); }
  void EndWaitEffect() { End(insceneWaiting_, notificationWaiting_); }
  void PauseWaitEffect() { Root->SetActive(false); }
  void ResumeWaitEffect() { Root->SetActive(true); }
  void ForceWait() { Root->SetActive(true); }
  void IgnoreUserAction(bool ignore) { OprMask->SetActive(ignore); }
  bool IsBlocking() const { return Root->IsActive() || OprMask->IsActive(); }

  void Bind(Binder& bind) override;

  Ref<Node> Root;
  Ref<Node> OprMask;

 private:
  void Start(bool& reason);
  void End(bool& reason, bool otherReason);

  Ref<Node> BG;
  Ref<Node> Spinner;
  bool notificationWaiting_ = false;
  bool insceneWaiting_ = false;
};

}  // namespace velkars
