/*
 * Turns a text script into timed key events, plays them into the global key bits while a match
 * runs, and prints what the input controllers do. The script is parsed whole beforehand, one
 * MatchKeyItem per line that holds an item, and CMatchKeyFeed then walks that list with a cursor
 * that only moves forward. The two traces remember the last state seen at each controller index
 * and print on a difference, so one trace object has to live for the whole match.
 */
#include "HeadlessHuman.h"

#include "app/MapKeyToBit.h"
#include "app/ShellGlobals.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/human/CInputControllerList.h"
#include "game/player/Player.h"
#include "platform/KeyCodes.h"
#include "platform/headless/HeadlessScript.h"

#include <fstream>
#include <sstream>

// The comparison is case-sensitive, and an unknown word leaves sides as it was.
bool ParseHumanSides(const std::string& text, int& sides)
{
    if (text == "A")
        sides = HUMAN_A;
    else if (text == "B")
        sides = HUMAN_B;
    else if (text == "both")
        sides = HUMAN_BOTH;
    else
        return false;
    return true;
}

// Items keep the order of the lines and are not sorted by tick. Any error empties the list, so a
// caller never gets half a script.
bool ParseMatchScript(const std::string& text, std::vector<MatchKeyItem>& items, std::string& error)
{
    items.clear();
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);)
    {
        ++number;
        const std::string where = "script line " + std::to_string(number) + ": ";
        // Everything from # on is a comment; a line with nothing else left is skipped but still
        // counted, so error messages name the line as an editor shows it.
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.resize(hash);
        std::istringstream in(line);
        std::string when;
        if (!(in >> when))
            continue;
        long long tick = 0;
        if (when.size() < 2 || (when[0] != 't' && when[0] != 'T') ||
            !ParseHeadlessNumber(when.substr(1), 0, 100000000, tick))
        {
            error = where + "a match item's time is t<ticks>: \"" + line + "\"";
            items.clear();
            return false;
        }
        // The rest reads as an item of the runner's input script.
        std::vector<ScriptItem> parsed;
        std::string itemError;
        // The time word is swapped for "0" so that the runner's own parser accepts the line: "t50"
        // plus the rest becomes "0" plus the rest. The tick read above is the one that is kept.
        const std::string rest = line.substr(line.find(when) + when.size());
        if (!ParseHeadlessScript("0" + rest, parsed, itemError) || parsed.size() != 1)
        {
            error = where + "cannot read \"" + line + "\"";
            items.clear();
            return false;
        }
        const ScriptItem& item = parsed[0];
        if (item.action != ScriptAction::KEY_DOWN && item.action != ScriptAction::KEY_UP)
        {
            error = where + "only key items drive a match: \"" + line + "\"";
            items.clear();
            return false;
        }
        items.push_back(
            MatchKeyItem{static_cast<long>(tick), item.action == ScriptAction::KEY_DOWN, item.a});
    }
    return true;
}

// Parse errors get the path put in front, so the message names both the file and the line. An
// unreadable file leaves items untouched.
bool LoadMatchScript(const std::string& path, std::vector<MatchKeyItem>& items, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = path + ": cannot read the script";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (ParseMatchScript(text.str(), items, error))
        return true;
    error = path + ": " + error;
    return false;
}

void AddSecondSideController(CInputControllerList& inputs, CKeyInput* keys)
{
    // A full list is left as it is; the new controller always goes right behind the last one.
    if (inputs.m_nCount >= kMaxInputControllers)
        return;
    inputs.m_apControllers[inputs.m_nCount] = new CInputController(1, 1, keys);
    inputs.m_nCount += 1;
}

// Only a reference to the items is kept, so the list must outlive the feed. The key state is
// global and is cleared here and in the destructor, so that a key still held at the end of one
// match does not reach the next.
CMatchKeyFeed::CMatchKeyFeed(const std::vector<MatchKeyItem>& items) : m_items(items)
{
    g_nKeyBits = 0;
    g_bShiftDown = 0;
}

CMatchKeyFeed::~CMatchKeyFeed()
{
    g_nKeyBits = 0;
    g_bShiftDown = 0;
}

void CMatchKeyFeed::Feed(long ticks)
{
    // Stops at the first item that is not yet due. With t50 written before t20, both are sent at
    // tick 50.
    while (m_nNext < m_items.size() && m_items[m_nNext].nTick <= ticks)
    {
        const MatchKeyItem& item = m_items[m_nNext];
        // A release goes through only for keys whose key-up KeyUpIsSent reports as sent; other
        // releases are used up without effect.
        if (item.bDown || KeyUpIsSent(item.nCode))
            MapKeyToBit(item.nCode, item.bDown);
        ++m_nNext;
    }
}

void CControlTrace::Trace(FILE* out, long tick, const CInputControllerList& inputs)
{
    m_seen.resize(static_cast<size_t>(inputs.m_nCount), nullptr);
    for (int k = 0; k < inputs.m_nCount; ++k)
    {
        const CInputController* c = inputs.GetController(k);
        const Player* p = c ? c->GetPlayer() : nullptr;
        // A controller without a footballer keeps its old entry, so getting the same footballer
        // back prints nothing.
        if (!p || m_seen[k] == p)
            continue;
        m_seen[k] = p;
        std::fprintf(out, "control tick=%ld controller=%d drives %c%d\n", tick, k,
                     p->GetTeamIndex() == 0 ? 'A' : 'B', p->m_nIndex);
    }
}

// Compares a snapshot of the watched fields with the one stored for the controller. The order's
// tick count is read straight from the aim control for printing; as part of Seen it could cause a
// line by itself.
void CAimTrace::Trace(FILE* out, long tick, const CInputControllerList& inputs)
{
    m_seen.resize(static_cast<size_t>(inputs.m_nCount));
    for (int k = 0; k < inputs.m_nCount; ++k)
    {
        const CInputController* c = inputs.GetController(k);
        const CAimControl* aim = c ? c->m_pAim : nullptr;
        if (!aim)
            continue;
        const Seen now{aim->m_nPhase,     aim->m_bCharging, aim->m_uPower,     aim->m_bOrderReady,
                       aim->m_nOrderCode, aim->m_nPassKind, c->m_Star.m_uState};
        if (now == m_seen[k])
            continue;
        m_seen[k] = now;
        std::fprintf(out,
                     "aim tick=%ld controller=%d phase=%d charging=%d power=%u ready=%d "
                     "code=0x%x kind=%d ticks=%u star=0x%x\n",
                     tick, k, now.nPhase, now.bCharging, now.uPower, now.bReady,
                     static_cast<unsigned>(now.nCode), now.nKind, aim->m_uOrderTicks, now.uStar);
    }
}
