#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/mvc/Facade.h"

namespace velkars {

class Json;

// A running expedition in a reply.
struct ExpeditionSimpleData {
  void SetData(const Json& json);
  static std::vector<ExpeditionSimpleData> GetDataArrayFromJson(const Json& rows);

  std::string CharId, EventId;
  int Gathersumsecond = 0;
};

// A doll at a resource spot. Its progress is estimated from the server's last count.
class Expedition {
 public:
  void ReSetExpedition(const ExpeditionSimpleData& data);
  int Gathersumsecond() const;
  int GatherStack() const;
  // How full the stack being gathered is; 1 at the cap.
  float GathersumsecondRate() const;

  std::string CharID, EventID;
  int MaxGatherStack = 0, ExploreTime = 0;
  double SignTime = 0;

 private:
  int gathersumsecond_ = 0;
};

// The running expeditions by event id.
class ExpeditionDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "ExpeditionDataProxy";
  static constexpr int kDollIdle = 1, kDollAway = 2;
  static constexpr int MaxExpeditionNum = 5;
  static constexpr int UnLockExpeditionNum = 3;

  ExpeditionDataProxy() : Proxy(NAME) {}

  void ResetUserState() { ExpeditionDic.clear(); }
  void ReSetExpeditions(const std::vector<ExpeditionSimpleData>& rows);
  void AddExpedition(const ExpeditionSimpleData& data);
  void RemoveExpedition(const std::string& eventId) { ExpeditionDic.erase(eventId); }
  // Ends the expedition to that event, if there is one, and frees its doll.
  void BringHome(const std::string& eventId);
  bool IsNumMax() const { return ExpeditionDic.size() >= UnLockExpeditionNum; }
  std::shared_ptr<Expedition> GetExpeditionByEventID(const std::string& eventId) const;

  OrderedMap<std::string, std::shared_ptr<Expedition>> ExpeditionDic;
};

}  // namespace velkars
