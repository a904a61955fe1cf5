/*
 * Keeps the signed-in player's profile and wallet and picks which secretary is on show. A player
 * reply is read into a copy of the profile, which then replaces the old one whole, while AddRes
 * and UseRes change the wallet between replies. SetSupportData fills the six secretary slots and
 * draws one by weight; SupportLeft and SupportRight step on from that one. The draw falls back on
 * SupportDollId and asks PlayerState whether the last two slots are open, so both must be up to
 * date before it.
 */
#include "model/player/PlayerDataProxy.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/RunClock.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

namespace {

// Must equal the size of SupportDataArray, because the slot loops index the array up to this
// count.
constexpr int kSlotCount = 6;
constexpr size_t kAlwaysOpenSlots = 4;

// A trailing key without a value is ignored.
template <class Store>
void ReadKeyValues(const std::string& text, Store store) {
  // The parts a, 1, b store a with 1 and drop b. With the bound written as i + 1, an empty list
  // ends the loop at once, where size() - 1 would wrap round.
  const auto parts = SplitList(text);
  for (size_t i = 0; i + 1 < parts.size(); i += 2) store(parts[i], parts[i + 1]);
}

// An underscore marks the leader and has to be the last character, since pop_back drops just that
// one. The id 12_ with weight 30 gives doll 12 as leader with share 30; an empty id or weight
// gives share 0.
SupportData ReadSlot(std::string id, const std::string& weight) {
  const bool isLeader = Contains(id, "_");
  if (isLeader) id.pop_back();
  const int share = id.empty() || weight.empty() ? 0 : ParseInt(weight);
  return {std::move(id), isLeader, share};
}

void ReadProfile(PlayerProfile& player, const Json& json) {
  player.Uid = json.Int("playerid");
  player.Nick = json.Text("gamename");
  player.Lv = json.Int("level");
  player.Exp = json.Int("exp");
  player.UpExp = json.Int("upexp");
  player.AcademyId = json.Text("academyid");
  player.Icon = json.Text("icon");
  player.SupportDollId = json.Text("charid");
  player.HeadId = json.TextOr("headId");
  // The id 0 stands for no head item and is kept as an empty string.
  if (player.HeadId == "0") player.HeadId.clear();
  player.MaxCharCollection = json.Int("maxCharCollection");
  player.ReversionSecond = json.Int("reversionsecond");
  player.ItemStack = json.Int("itemStack");
  player.CanSign = json.Int("canSign");
  player.SilentState = json.Bool("silentstate");
  player.SilentEndTime = json.Long("silentendtimeT");
  player.Background = json.TextOr("backgroundRes");
  if (player.Background.empty()) player.Background = "Default";
  // The fallback is the value already held, so the profile passed in must start as a copy of the
  // current one.
  player.IsReadBossRush = json.TextOr("isReadBossRush", player.IsReadBossRush);
}

// The reply's names differ from the fields: baseStamina is oil, highStamina is iron, and gold is
// the amount that AddDiamond raises.
void ReadWallet(PlayerProfile& player, const Json& json) {
  player.OilCount = json.Int("baseStamina");
  player.IronCount = json.Int("highStamina");
  player.GoldCount = json.Int("gold");
  player.IntenCoin = json.Int("intenCoin");
  player.BulidCoin = json.Int("bulidCoin");
  player.Token = json.Int("token");
  player.TokenMoney = json.Int("tokenmoney");
  player.TokenHistory = json.Int("tokensum");
}

}  // namespace

void PlayerDataProxy::SetPlayerDataByJson(const Json& json) {
  // Read into a copy, so that a broken reply leaves the player whole.
  PlayerProfile player = *this;
  ReadProfile(player, json);
  ReadWallet(player, json);
  // The copy still holds the old entries; without the clearing, keys that the reply no longer has
  // would stay.
  player.PlayerDataMap.clear();
  ReadKeyValues(json.Text("playerdata"), [&](auto& key, auto& value) { player.PlayerDataMap[key] = value; });
  player.SignedData.clear();
  ReadKeyValues(json.Text("signeddata"), [&](auto& key, auto& value) { player.SignedData[key] = ParseInt(value); });
  player.LastUpdateTime = RunClock::Seconds();
  // Assigns the profile part alone, so the LevelRaised callback is kept.
  PlayerProfile::operator=(std::move(player));
}

// Leaves some profile fields as they are, the secretary slots among them; ResetUserState is the
// one that returns the whole profile to its defaults.
void PlayerDataProxy::OnLogout() {
  Uid = InitToken = -1;
  Lv = Exp = UpExp = MaxCharCollection = ReversionSecond = CanSign = 0;
  OilCount = IronCount = GoldCount = IntenCoin = BulidCoin = Token = TokenMoney = TokenHistory = 0;
  Nick = Icon = AcademyId = SupportDollId = "";
  PlayerDataMap.clear();
  LastUpdateTime = 0;
}

void PlayerDataProxy::ResetUserState() { PlayerProfile::operator=({}); }

// ReversionSecond counts as time already gone: with an interval of 300 and a ReversionSecond of
// 120, this turns true once more than 180 seconds have passed since LastUpdateTime.
bool PlayerDataProxy::IsNeedUpdate(double refreshIntervalSeconds) const {
  return refreshIntervalSeconds < RunClock::Seconds() - LastUpdateTime + ReversionSecond;
}

std::string PlayerDataProxy::getPlayerData(const std::string& key) const { return PlayerDataMap.ValueOr(key); }

bool PlayerDataProxy::AddExp(int exp) {
  if (Lv >= kMaxLevel) return false;
  Exp = AddSaturated(Exp, exp);
  return IsLvup();
}

bool PlayerDataProxy::IsLvup() {
  // Experience beyond UpExp carries over: 90 of 100 plus 30 gives the next level with 20. UpExp is
  // not changed here; a player reply brings the new one.
  if (Exp < UpExp) return false;
  ++Lv;
  Exp -= UpExp;
  if (LevelRaised) LevelRaised(Lv);
  return true;
}

void PlayerDataProxy::AddRes(std::span<const int> price, int times) {
  // A price may have fewer than seven slots; the missing ones count as 0.
  const auto amount = [&](size_t slot) { return slot < price.size() ? price[slot] * times : 0; };
  AddRes(amount(0), amount(1), amount(2), amount(3), amount(4), amount(5), amount(6));
}

void PlayerDataProxy::AddRes(int oil, int iron, int gold, int inten, int build, int token, int tokenMoney) {
  OilCount = AddSaturated(OilCount, oil);
  IronCount = AddSaturated(IronCount, iron);
  GoldCount = AddSaturated(GoldCount, gold);
  IntenCoin = AddSaturated(IntenCoin, inten);
  BulidCoin = AddSaturated(BulidCoin, build);
  Token = AddSaturated(Token, token);
  TokenMoney = AddSaturated(TokenMoney, tokenMoney);
}

void PlayerDataProxy::UseRes(std::span<const int> price, int times) {
  AddRes(price, -times);
  // A negative count is the part that free tokens could not cover. With 30 free and 100 paid
  // tokens, a price of 50 leaves -20 free, which becomes 0 free and 80 paid.
  if (Token >= 0) return;
  TokenMoney += Token;
  Token = 0;
}

void PlayerDataProxy::UseResEitherToken(std::span<const int> price, int times) {
  constexpr size_t kPaid = 6;
  std::vector<int> rest(price.begin(), price.end());
  if (rest.size() <= kPaid) return UseRes(rest, times);
  const int either = rest[kPaid] * times;
  // Cleared so that UseRes does not charge this slot as well.
  rest[kPaid] = 0;
  UseRes(rest, times);
  // Worked out after UseRes, which may itself have used paid tokens. With 30 paid and 50 free
  // left, a slot of 40 takes all 30 paid and 10 free. The inner max keeps the upper bound from
  // falling below the lower one, which clamp does not allow.
  const int paid = std::clamp(either, 0, std::max(TokenMoney, 0));
  TokenMoney -= paid;
  Token -= either - paid;
}

ResourceAmounts PlayerDataProxy::Resources() const {
  return {OilCount, IronCount, GoldCount, IntenCoin, BulidCoin, Token, TokenMoney};
}

// Paid tokens count in slot 5 and again in slot 6, so the slots do not add up to a total.
ResourceAmounts PlayerDataProxy::PriceHoldings() const {
  return {OilCount, IronCount, GoldCount, IntenCoin, BulidCoin, TokenAll(), TokenMoney};
}

// Names match by exact case: tokenMoney is known here, but the wallet reply's own spelling,
// tokenmoney, gives -1.
int PlayerDataProxy::GetResByTypestr(std::string_view type) const {
  if (type == "baseStamina") return OilCount;
  if (type == "gold") return GoldCount;
  if (type == "token") return Token;
  if (type == "tokenMoney") return TokenMoney;
  if (type == "intenCoin") return IntenCoin;
  return -1;
}

void PlayerDataProxy::AddFriendPoint(int count) { GameMainModel::Instance().ItemData()->AddItem("IM4006", count); }

void PlayerDataProxy::SetSupportData(const Json* group) {
  if (group && !group->IsBlank()) return SetSupportData(group->Text("secretaryGroup"), group->Text("weight"));
  // The assignment also empties the other five slots, so the draw can only give SupportDollId.
  SupportDataArray = {SupportData{SupportDollId, true, 1}};
  RamdomSupport();
}

void PlayerDataProxy::SetSupportData(std::string_view charIds, std::string_view weights) {
  auto ids = Split(charIds, ',');
  auto shares = Split(weights, ',');
  // Pads short lists with empty entries and cuts long ones, so that the loop can index all six
  // slots.
  ids.resize(kSlotCount);
  shares.resize(kSlotCount);
  for (size_t slot = 0; slot < kSlotCount; ++slot) SupportDataArray[slot] = ReadSlot(ids[slot], shares[slot]);
  RamdomSupport();
}

void PlayerDataProxy::RamdomSupport() { RamdomDollId = SupportForDraw(Random::Shared().Range(0, 101)); }

std::string PlayerDataProxy::SupportForDraw(int draw) const {
  std::vector<const SupportData*> candidates;
  float sum = 0;
  for (size_t slot = 0; slot < kSlotCount; ++slot) {
    if (!IsSlotOpen(slot)) continue;
    candidates.push_back(&SupportDataArray[slot]);
    sum += static_cast<float>(SupportDataArray[slot].SupportWeight);
  }
  // No open slot has a weight; dividing by the sum below would be a division by zero.
  if (sum == 0) return SupportDollId;
  int weightStep = 0;
  for (const SupportData* candidate : candidates) {
    // Each share becomes a whole percentage, and the draw goes to the first slot whose running
    // total reaches it. Weights 1 and 3 give 25 and 100, so draws 0 to 25 pick the first. Weights
    // 1, 1 and 1 stop at 99, and a draw of 100 falls through to SupportDollId.
    weightStep += static_cast<int>(static_cast<float>(candidate->SupportWeight) / sum * 100.0f);
    if (weightStep >= draw) return candidate->SupportCharId;
  }
  return SupportDollId;
}

bool PlayerDataProxy::IsSlotOpen(size_t slot) const {
  return !SupportDataArray[slot].SupportCharId.empty() &&
         (slot < kAlwaysOpenSlots || PlayerState.SecretaryGroupOpen == 1);
}

// Slot 0 when the secretary on show is in no slot.
int PlayerDataProxy::CurrentSlot() const {
  const auto found = std::ranges::find(SupportDataArray, RamdomDollId, &SupportData::SupportCharId);
  return found == SupportDataArray.end() ? 0 : static_cast<int>(found - SupportDataArray.begin());
}

// Five steps forward in a ring of six are one step back. A step of -1 could make the remainder
// negative, which is no valid index.
bool PlayerDataProxy::SupportLeft() { return MoveSupport(CurrentSlot(), kSlotCount - 1); }

bool PlayerDataProxy::SupportRight() { return MoveSupport(CurrentSlot(), 1); }

bool PlayerDataProxy::MoveSupport(int start, int step) {
  // The sixth move comes back to the start, so a lone usable slot is found again and the answer is
  // false, as nothing changed.
  for (int moves = 1; moves <= kSlotCount; ++moves) {
    const auto slot = static_cast<size_t>((start + moves * step) % kSlotCount);
    const SupportData& support = SupportDataArray[slot];
    if (!IsSlotOpen(slot) || support.SupportWeight < 1) continue;
    return std::exchange(RamdomDollId, support.SupportCharId) != support.SupportCharId;
  }
  return false;
}

}  // namespace velkars
