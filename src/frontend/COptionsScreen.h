// The options (screen 19): the controls row and, in the menus, the two match defaults, the
// language and the volume; in a match only the controls and the volume. A change takes
// effect at once and is written to the save file at once.
#pragma once
#include "frontend/CRowsScreen.h"

class COptionsScreen : public CRowsScreen
{
public:
    static constexpr int kSlots = 8;
    // Setting slots.
    static constexpr int kSlotControls = 0;
    static constexpr int kSlotHalfLength = 1;
    static constexpr int kSlotSetting2 = 2;
    static constexpr int kSlotLanguage = 3;
    static constexpr int kSlotVolume = 4;
    static constexpr int kSlotEraseSave = 5;   // no row carries it
    static constexpr int kSlotOrientation = 6; // no row carries it
    static constexpr int kVolumeStep = 33;

    struct Row
    {
        int nLabel;   // index into the label table
        int nOptions; // 0: an action row
    };

    explicit COptionsScreen(CScreenManager* pManager);

    int LoadStep() override { return 1; }
    void Enter() override;
    void Leave() override {}
    void OnLeft() override;
    void OnRight() override;
    void OnSelect() override;
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override;
    void DrawTitle(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    // Makes the value of the row under the cursor the setting and writes the save file.
    void Apply();

    int m_anSettingValue[kSlots] = {};
    Row m_aRows[kSlots] = {};
    int m_anRowSlot[kSlots] = {};

private:
    // The row under the cursor, or null.
    const Row* CursorRow() const;
    void StepValue(int step);
};
