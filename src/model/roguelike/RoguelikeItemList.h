#pragma once

#include <string>
#include <vector>

#include "model/RowFormats.h"

namespace velkars {

struct RoguelikeMapChoice;
struct RoguelikeSettlement;

// Every kind of reward that the run's views show as cards. An empty field shows nothing; the two resource rows show
// only when they hold a value for each resource.
struct ItemList {
  static constexpr size_t kRunResources = 5;
  static constexpr size_t kOutResources = 7;

  // What a choice offers: the first of its reward rows, with a job row cut to its first job.
  static ItemList SetDataForChoice(const RoguelikeMapChoice& choice);
  static ItemList SetDataForSettlement(const RoguelikeSettlement& settlement);

  std::vector<int> BaseResource;  // Parts, building material, victory, railway, command material.
  CountMap ItemInnerDic;          // Key items and equipment of the run.
  std::vector<int> List_Job;
  bool RandomChar = false;  // A doll that the run lacks.
  std::vector<std::string> CharInnerList;
  std::vector<int> OutResource;  // Oil, iron, gems, intensive coins, build coins, tokens, paid tokens.
  CountMap ItemOutDic;
};

}  // namespace velkars
