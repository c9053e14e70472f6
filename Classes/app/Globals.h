#pragma once

#include "engine/base/Geometry.h"

namespace game {

using namespace engine;

/// The canvas is fixed, whatever the surface, so every coordinate in the game is a plain design unit.
inline constexpr Vec2 My_ScreenSize{1024, 768};
inline constexpr Vec2 kScreenCentre = My_ScreenSize / 2;
/// The margin that scenes subtract at the left edge and add at the right, in the wide layout that is always used.
inline constexpr int I5_Width = 44;
inline constexpr bool isIphone5 = true;
/// The language pop-up's horizontal squeeze.
inline constexpr float scaleX = 0.82f;
inline constexpr int kEnglish = 13;

/// How far one of the pool's three repairs has come.
enum class Repair { Broken, Repaired, TakenOver };

/// What outlives a scene, with its values at the start of the process.
struct Globals {
    /// The icon's number between a tap on the level screen and the level; a level's place in the chain inside it.
    int isSelectedLevel = 0;
    int LanguageID = kEnglish;
    bool isBackground_SoundOn = true;
    bool isEffect_SoundOn = true;

    // The shell.
    bool isShare = false;
    bool isMainScreen = false;
    bool isMultiLanguagePopupOpen = false;
    bool isFirstTime = false;
    bool isFirstJSON = false;

    // The host's last banner report.
    float ScalePixels = 100;
    bool IsScaleWithAnimation = false;

    // Between the pool-repair hub and its layers.
    Repair isSpeakerDone = Repair::Broken;
    Repair isChairDone = Repair::Broken;
    Repair isTilesDone = Repair::Broken;
    bool isSpeakerClose = false;
    bool isChairClose = false;
    bool isTilesClose = false;

    // Between the hospital and the plaster painting.
    int Character_Selected = 1;
    int painton = 0;
    bool DonePaint = false;
    /// Whether the painting that is done also reached its file.
    bool isPlasterSaved = false;

    // Which level the vote contest follows.
    bool isDressUp = false;
    bool isPoolDecoration = false;
};

inline Globals globals;

}  // namespace game
