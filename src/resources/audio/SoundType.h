/*
 * Lets code name an effect cue by a checked value instead of by text. CueName turns the value into
 * the cue that AudioManager looks up, first in the base sheet and then in the current context's
 * effects.
 */
#pragma once

#include <string_view>

namespace velkars {

// The effect cues that code and buttons name. Each value's name is its cue's.
enum class SoundType {
  // Also the click of a tapped control whose `sound` is empty.
  Button_normal,
  Button_normal_A,
  Button_normal_B,
  Button_back,
  Button_check,
  Button_check_A,
  Button_check_B,
  Button_delete,
  Button_selection_A,
  Button_selection_B,
  Button_flip,
  Button_flip_A,
  Button_flip_B,
  Button_flip_C,
  Button_unlock,
  Button_unlock_A,
  Button_unlock_B,
  Button_unlock_C,
  Button_inlay,
  ChouKa_Begin_CN,
  ChouKa_One_CN,
  ChouKa_Ten_CN,
  ChouKa_Effect,
  ChouKa_One,
  ChouKa_Ten,
  ChouKa_Open,
  ChouKa_ShingA,
  ChouKa_ShingB,
  ChouKa_Star,
  Button_back_A,
  Button_back_B,
  Button_back_C,
  Button_check_C,
  Button_error,
  Button_popup,
  Button_normal_C,
  Button_unlock_F,
  Button_build_A,
  Button_build_B,
  Button_build_C
};

std::string_view CueName(SoundType type);

}  // namespace velkars
