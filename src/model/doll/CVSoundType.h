/*
 * Gives each voice cue a constant whose text is the cue's name, so that code need not repeat the
 * strings. The texts are case-sensitive data and often differ from the constant names, so neither
 * can be derived from the other. The constants are character arrays: comparing two of them with ==
 * compares addresses, so compare them as std::string or std::string_view.
 */
#pragma once

namespace velkars {

// The voice cue types.
namespace CVSoundType {

inline constexpr char READY1[] = "Ready1";
inline constexpr char READY2[] = "Ready2";
inline constexpr char GOGO[] = "GoGo";
inline constexpr char LAUNCH[] = "Launch";
inline constexpr char CHANGE1[] = "Change1";
inline constexpr char CHANGE2[] = "Change2";
// The text is shortened to "LdSkill"; the damage cues below are likewise "Dmg1" and "Dmg2".
inline constexpr char LEADERSKILL[] = "LdSkill";
inline constexpr char ATTACK1[] = "Attack1";
inline constexpr char ATTACK2[] = "Attack2";
inline constexpr char SKILL1[] = "Skill1";
inline constexpr char SKILL2[] = "Skill2";
inline constexpr char SPSKILL[] = "SPSkill";
inline constexpr char DAMAGE1[] = "Dmg1";
inline constexpr char DAMAGE2[] = "Dmg2";
inline constexpr char MISS[] = "Miss";
inline constexpr char DEAD[] = "Dead";
inline constexpr char WIN[] = "Win";
inline constexpr char LOSE[] = "Lose";
// Mixed case, with only the v in lower case; "LvUp" would be a different string.
inline constexpr char LVUP[] = "LvUP";
inline constexpr char MVP[] = "MVP";
inline constexpr char INTRO[] = "Intro";
inline constexpr char ORDER[] = "Order";
inline constexpr char POWERUP1[] = "PowerUp1";
inline constexpr char POWERUP2[] = "PowerUp2";
inline constexpr char POWERUP3[] = "PowerUp3";
inline constexpr char RTB[] = "RTB";
inline constexpr char MAIL[] = "Mail";
inline constexpr char TAPHEAD1[] = "TapHead1";
inline constexpr char TAPHEAD2[] = "TapHead2";
inline constexpr char TAPHEAD3[] = "TapHead3";
inline constexpr char TAPHEAD4[] = "TapHead4";
inline constexpr char TAPHEAD5[] = "TapHead5";
// The plain "TapBody" texts belong to this group alone; the next two groups add a letter before
// the number.
inline constexpr char TAPBODY1[] = "TapBody1";
inline constexpr char TAPBODY2[] = "TapBody2";
inline constexpr char TAPBODY3[] = "TapBody3";
// The leg cues use the B series of the body texts, so TAPLEG1 is "TapBodyB1" and not "TapLeg1".
inline constexpr char TAPLEG1[] = "TapBodyB1";
inline constexpr char TAPLEG2[] = "TapBodyB2";
inline constexpr char TAPLEG3[] = "TapBodyB3";
inline constexpr char TAPLEG4[] = "TapBodyB4";
inline constexpr char TAPLEG5[] = "TapBodyB5";
// This group uses the A series, though it comes after the B series here.
inline constexpr char TAPBREAST1[] = "TapBodyA1";
inline constexpr char TAPBREAST2[] = "TapBodyA2";
inline constexpr char TAPBREAST3[] = "TapBodyA3";
inline constexpr char TAPBREAST4[] = "TapBodyA4";
inline constexpr char TAPBREAST5[] = "TapBodyA5";
inline constexpr char EMOTION1[] = "Emotion1";
inline constexpr char EMOTION2[] = "Emotion2";
inline constexpr char EMOTION3[] = "Emotion3";
inline constexpr char EMOTION4[] = "Emotion4";
inline constexpr char PROPOSAL[] = "Proposal";
inline constexpr char MODROCKON[] = "ModificationRockOn";
inline constexpr char MODCHANGE[] = "ModificationChange";
// The constant and its text are spelled differently; the text is "Dispatch".
inline constexpr char DISPTACH[] = "Dispatch";
inline constexpr char RECOVERY[] = "Recovery";
inline constexpr char TITLE[] = "Title";

}  // namespace CVSoundType

}  // namespace velkars
