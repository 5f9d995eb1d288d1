// The 88 animation ids and their clip names ("WAIT" is "Act\WAIT.anim"): one list,
// X(id, name, clip) in id order, that gives the AnimId enum and CAnimTable::GetClipName.
#pragma once

// Lists the animations once as rows of a macro that takes another macro, X, and applies it to each
// row. A user defines X to pick the arguments it needs, expands the list and undefines X again, as
// the enum below does with the id and the name. The clip text is kept apart from the name because
// the spelling can differ: SPECIAL_SHOT goes with "Special_Shot" and WALK with "walk". Each line
// but the last must end in a backslash, and a // comment inside the list would swallow the rows
// after it, since lines are joined before comments are removed.
#define STK_ANIM_CLIPS(X)                                                                          \
    X(0, WAIT, "WAIT")                                                                             \
    X(1, RUN, "RUN")                                                                               \
    X(2, FASTRUN, "FASTRUN")                                                                       \
    X(3, STEPSIDE_LEFT, "STEPSIDE_LEFT")                                                           \
    X(4, STEPFORWARD, "STEPFORWARD")                                                               \
    X(5, STEPBACKWARD, "STEPBACKWARD")                                                             \
    X(6, SLOWDOWN, "SLOWDOWN")                                                                     \
    X(7, DECSPEED, "DECSPEED")                                                                     \
    X(8, TURN90_LEFT, "TURN90_LEFT")                                                               \
    X(9, TURN90_LEFT_FAST, "TURN90_LEFT_FAST")                                                     \
    X(10, TURN180, "TURN180")                                                                      \
    X(11, TURN180_FAST, "TURN180_FAST")                                                            \
    X(12, TURN45_WITHBALL_LEFT, "TURN45_WITHBALL_LEFT")                                            \
    X(13, TURN90_WITHBALL_LLEG2L, "TURN90_WITHBALL_LLEG2L")                                        \
    X(14, TURN90_WITHBALL_LLEG2R, "TURN90_WITHBALL_LLEG2R")                                        \
    X(15, TURN180_WITHBALL, "TURN180_WITHBALL")                                                    \
    X(16, TURN180_WITHBALL_FAST, "TURN180_WITHBALL_FAST")                                          \
    X(17, TURN180_WITHBALL_FAST_LONG, "TURN180_WITHBALL_FAST_LONG")                                \
    X(18, SHOOT, "SHOOT")                                                                          \
    X(19, BIKE, "BIKE")                                                                            \
    X(20, SPECIAL_SHOT, "Special_Shot")                                                            \
    X(21, HEAD_PASS, "HEAD_PASS")                                                                  \
    X(22, HEAD_PASS_RIGHT, "HEAD_PASS_RIGHT")                                                      \
    X(23, HEADER_DIVING, "HEADER_DIVING")                                                          \
    X(24, HEADER_JUMP_FRONT, "Header_Jump_Front")                                                  \
    X(25, HALF_VOLLY, "Half_volly")                                                                \
    X(26, FAKE_SHOOT, "Fake_Shoot")                                                                \
    X(27, KICK, "KICK")                                                                            \
    X(28, KICK90_LEFT, "KICK90_LEFT")                                                              \
    X(29, KICK180, "KICK180")                                                                      \
    X(30, KICK_FAST, "KICK_FAST")                                                                  \
    X(31, HEEL_PASS, "HEEL_PASS")                                                                  \
    X(32, KICK_STRONG, "KICK_STRONG")                                                              \
    X(33, KICK_STRONG90_LEFT, "KICK_STRONG90_LEFT")                                                \
    X(34, KICK_STRONG180, "KICK_STRONG180")                                                        \
    X(35, HEADER_JUMP, "HEADER_JUMP")                                                              \
    X(36, CONTROL, "CONTROL")                                                                      \
    X(37, CONTROL90_LEFT, "CONTROL90_LEFT")                                                        \
    X(38, CONTROL180, "CONTROL180")                                                                \
    X(39, CONTROL_HIGH, "CONTROL_HIGH")                                                            \
    X(40, CONTROL_HIGH90_LEFT, "CONTROL_HIGH90_LEFT")                                              \
    X(41, CONTROL_HIGH180, "CONTROL_HIGH180")                                                      \
    X(42, STOPBALL, "STOPBALL")                                                                    \
    X(43, CONTROL_RUN, "CONTROL_RUN")                                                              \
    X(44, CONTROL_HIGH_RUN, "CONTROL_HIGH_RUN")                                                    \
    X(45, CONTROL_JUMP_RUN, "CONTROL_JUMP_RUN")                                                    \
    X(46, FAST_BREAK, "FAST_BREAK")                                                                \
    X(47, TACKLE, "TACKLE")                                                                        \
    X(48, SLIDETACKLE, "SLIDETACKLE")                                                              \
    X(49, SLIDETACKLE_LEFT, "SLIDETACKLE_LEFT")                                                    \
    X(50, STRUGGLE_COVER, "Struggle_Cover")                                                        \
    X(51, STRUGGLE_PULL_RUN, "Struggle_Pull_Run")                                                  \
    X(52, STRUGGLE_RESIST_RUN, "Struggle_Resist_Run")                                              \
    X(53, STUMBLE, "STUMBLE")                                                                      \
    X(54, STAGGER, "STAGGER")                                                                      \
    X(55, DODGE_JUMP, "DODGE_JUMP")                                                                \
    X(56, STAGGER_FAST, "STAGGER_FAST")                                                            \
    X(57, THROW_IN_READY, "THROW_IN_READY")                                                        \
    X(58, THROW_IN, "THROW_IN")                                                                    \
    X(59, STAND_FK, "Stand_FK")                                                                    \
    X(60, CROSSING, "CROSSING")                                                                    \
    X(61, FLIP_FLAP, "FLIP_FLAP")                                                                  \
    X(62, MARSILLE_ROULETTE, "MARSILLE_ROULETTE")                                                  \
    X(63, GK_GUARD, "GK_Guard")                                                                    \
    X(64, GK_RUSH_OUT, "GK_Rush_Out")                                                              \
    X(65, GK_KICK_OUT, "GK_Kick_Out")                                                              \
    X(66, GK_SAVE_MID_GROUND, "GK_Save_Mid_Ground")                                                \
    X(67, GK_SAVE_RIGHT_JUMP, "GK_Save_RIGHT_Jump")                                                \
    X(68, GK_SAVE_RIGHT_SIDE_DOWN, "GK_save_RIGHT_side_down")                                      \
    X(69, GK_STAND_WITH_BALL, "GK_Stand_With_Ball")                                                \
    X(70, GK_RUN_WITH_BALL, "GK_RUN_WITH_BALL")                                                    \
    X(71, GK_UP_TO_STAND, "GK_up_to_stand")                                                        \
    X(72, GK_CATCHBALL, "GK_CATCHBALL")                                                            \
    X(73, GK_SAVE_UP, "GK_save_up")                                                                \
    X(74, GK_SAVE_WARD, "GK_SAVE_WARD")                                                            \
    X(75, GK_THROW_BALL, "GK_THROW_BALL")                                                          \
    X(76, GET_UP, "GET_UP")                                                                        \
    X(77, REFEREE_RAISECARD, "Referee_RaiseCard")                                                  \
    X(78, WALK, "walk")                                                                            \
    X(79, POSE_01, "Pose_01")                                                                      \
    X(80, POSE_02, "Pose_02")                                                                      \
    X(81, WIN_RUN, "Win_Run")                                                                      \
    X(82, WIN_NORMAL, "Win_Normal")                                                                \
    X(83, WIN_KISS, "Win_kiss")                                                                    \
    X(84, LOSE_POSE, "Lose_Pose")                                                                  \
    X(85, WIN_EXTREME02, "Win_Extreme02")                                                          \
    X(86, ANGRY, "Angry")                                                                          \
    X(87, ANGRY_TURN, "Angry_Turn")

// Each value comes from the row's written id and not from its position, so moving a row leaves its
// number as it is, though it changes the order for a user that expands the list into a sequence.
// The enum is unscoped: the names land in the surrounding scope, which is why they carry the ANIM_
// prefix, and they convert to int without a cast, as kAnimCount relies on. A name used twice fails
// to compile, but an id used twice does not, because two enumerators may share a value.
enum AnimId
{
// Turns the row X(64, GK_RUSH_OUT, "GK_Rush_Out") into ANIM_GK_RUSH_OUT = 64, and drops the clip.
// An argument next to ## is pasted as written, without being expanded first, so a macro that
// happens to be called WAIT or KICK elsewhere does not alter the enumerator. The comma belongs to
// the helper because the list puts nothing between its rows; the one left after the last row is
// allowed in an enum. Undefining the helper straight after use keeps its name from leaking into
// the files that include this header.
#define STK_ANIM_ID(id, name, clip) ANIM_##name = id,
    STK_ANIM_CLIPS(STK_ANIM_ID)
#undef STK_ANIM_ID
};

// Takes the count from the last row, 87 + 1 = 88, which is right only while the ids run from 0
// without gaps and ANGRY_TURN has the highest. A row added behind it must also be named here: with
// a new id 88 the count has to become 89, and as long as this line still names ANGRY_TURN it stays
// at 88 and leaves the new id outside the range. As a constant expression it can serve as an array
// size.
constexpr int kAnimCount = ANIM_ANGRY_TURN + 1;
// Stops the build when the last row's id changes, for instance when a row is inserted in the
// middle and those after it are renumbered, so that code and data sized for 88 animations are
// looked at too. It compares only that one id: a gap or a repeated number further up passes, as
// does a row appended without touching kAnimCount. When the list grows on purpose, change the
// rows, the name used in kAnimCount and this number together.
static_assert(kAnimCount == 88);
