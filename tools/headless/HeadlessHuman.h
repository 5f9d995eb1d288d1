// The human's side of a headless match: which sides input controllers drive, the key
// script that plays them, timed in match ticks, and the trace of the footballer each
// controller drives.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

class CInputControllerList;
class CKeyInput;

enum HumanSides
{
    HUMAN_NONE = -1,
    HUMAN_A = 0,
    HUMAN_B = 1,
    HUMAN_BOTH = 2,
};

// "A", "B" or "both".
bool ParseHumanSides(const std::string& text, int& sides);

// One key event of a match script: before the tick with this count of ticks run.
struct MatchKeyItem
{
    long nTick = 0;
    bool bDown = false;
    int nCode = 0; // virtual key code
};

// The runner's script items, each timed as t<ticks>; only key items drive a match.
// False with an error naming the line when the text does not parse.
bool ParseMatchScript(const std::string& text, std::vector<MatchKeyItem>& items,
                      std::string& error);
bool LoadMatchScript(const std::string& path, std::vector<MatchKeyItem>& items, std::string& error);

// With both sides human, Team B's controller is a second one on the same keys.
void AddSecondSideController(CInputControllerList& inputs, CKeyInput* keys);

// Presses and releases the keys of the items due before the tick after `ticks` ticks, in
// their order, as the window's key events would.
class CMatchKeyFeed
{
public:
    explicit CMatchKeyFeed(const std::vector<MatchKeyItem>& items);
    ~CMatchKeyFeed();
    CMatchKeyFeed(const CMatchKeyFeed&) = delete;
    CMatchKeyFeed& operator=(const CMatchKeyFeed&) = delete;

    void Feed(long ticks);

private:
    const std::vector<MatchKeyItem>& m_items;
    size_t m_nNext = 0;
};

// One line for every controller whose footballer changed.
class CControlTrace
{
public:
    void Trace(FILE* out, long tick, const CInputControllerList& inputs);

private:
    std::vector<const void*> m_seen;
};

// One line for every controller whose aim control (fire phase, gauge, order) or star key
// state changed; the order's age is shown, not watched.
class CAimTrace
{
public:
    void Trace(FILE* out, long tick, const CInputControllerList& inputs);

private:
    struct Seen
    {
        int nPhase = -2;
        int bCharging = 0;
        unsigned uPower = 0;
        int bReady = 0;
        int nCode = 0;
        int nKind = 0;
        unsigned uStar = 0;

        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> m_seen;
};
