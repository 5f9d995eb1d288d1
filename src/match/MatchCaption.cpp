/*
 * Picks a message for the caption row set in the team manager, fills in names and scores, and
 * paints it in a box for a limited time. Update watches the row and calls Start once when a
 * caption appears; Start picks a message at random from the row's range, and Build writes the
 * finished text into m_szText. Draw paints that text and also counts the frames, so the display
 * time runs on Draw calls, not on Update.
 */
#include "match/MatchCaption.h"

#include "app/CApp.h"
#include "app/Random.h"
#include "app/StringInGame.h"
#include "game/CMatchController.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"
#include "match/HudDrawing.h"

#include <cstdio>
#include <cstring>

namespace
{
struct RowRange
{
    int first, last;
};
// Caption rows 0..33 and their message ids; -1 none.
constexpr RowRange kRows[] = {
    {-1, -1},     {1044, 1044}, {1047, 1047}, {1049, 1049}, {1040, 1043}, {-1, -1},
    {1036, 1036}, {1035, 1035}, {1039, 1039}, {1030, 1032}, {1034, 1034}, {1036, 1038},
    {1036, 1038}, {1036, 1038}, {1036, 1038}, {1036, 1038}, {1040, 1043}, {-1, -1},
    {-1, -1},     {-1, -1},     {-1, -1},     {-1, -1},     {-1, -1},     {-1, -1},
    {1028, 1029}, {-1, -1},     {-1, -1},     {-1, -1},     {-1, -1},     {-1, -1},
    {-1, -1},     {-1, -1},     {-1, -1},     {-1, -1},
};
constexpr int kRowCount = int(sizeof kRows / sizeof kRows[0]);
constexpr int kTeamNameText = 426;
constexpr int kDayText = 1052;
constexpr int kNightText = 1053;
// The stadium names of stadium numbers 0..11 in the welcome.
constexpr int kStadiumNameTexts[12] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 118, 119};

// Box per layout column: y, width, height.
constexpr int kBoxY[4] = {240, 170, 240, 170};
constexpr int kBoxW[4] = {240, 320, 240, 320};
constexpr int kBoxH[4] = {33, 30, 30, 30};
constexpr uint32_t kBoxColour = 0xFFFF6C0C;
constexpr int kTextX = 60;
constexpr int kIconX = 10;
constexpr int kIconRise = 30;
constexpr int kWrapMargin = 70;
constexpr int kMaxShownLines = 3;

const char* TeamName(const Team& team)
{
    return StringInGame::GetText(team.m_nTeamId + kTeamNameText);
}

// Appends text to the output, never past its last byte; false once the output is full.
bool Append(char* szOut, int size, int& used, const char* szText)
{
    for (; *szText != '\0'; ++szText)
    {
        // Keeps one byte free for the terminator, which FormatText writes at szOut[used]; text
        // that does not fit is cut.
        if (used >= size - 1)
            return false;
        szOut[used++] = *szText;
    }
    return true;
}
} // namespace

MatchCaption::MatchCaption(CApp* pApp, CSprite* pIcon) : m_pApp(pApp), m_pIcon(pIcon) {}

void MatchCaption::RowMessages(int row, int& first, int& last)
{
    first = last = -1;
    if (row < 0 || row >= kRowCount)
        return;
    first = kRows[row].first;
    last = kRows[row].last;
}

int MatchCaption::DisplayTime(int message)
{
    // Ids below 1030 stay longest. An id of -1 falls in that range too, but Draw paints nothing
    // for it.
    if (message == 1047)
        return 70;
    return message < 1030 ? 200 : 46;
}

// Knows only %s, %d and %%. Arguments are taken in order and printed by their own kind, whichever
// of the two letters asks for them, so "%d - %d" with 2 and 1 gives "2 - 1". A missing or null
// argument ends the text at that point, and what was written so far is still terminated.
void MatchCaption::FormatText(char* szOut, int size, const char* szFormat, const Arg* pArgs,
                              int count)
{
    if (szOut == nullptr || size <= 0)
        return;
    int used = 0;
    int next = 0;
    for (const char* p = szFormat != nullptr ? szFormat : ""; *p != '\0'; ++p)
    {
        if (*p != '%')
        {
            const char one[2] = {*p, '\0'};
            if (!Append(szOut, size, used, one))
                break;
            continue;
        }
        // A % as the last character must end the loop here, before its ++p could step past the
        // terminator.
        const char kind = *++p;
        if (kind == '\0')
            break;
        if (kind == '%')
        {
            if (!Append(szOut, size, used, "%"))
                break;
            continue;
        }
        // Other letters are dropped along with their % and use up no argument.
        if (kind != 's' && kind != 'd')
            continue;
        if (next >= count || (!pArgs[next].bNumber && pArgs[next].szText == nullptr))
            break;
        const Arg& arg = pArgs[next++];
        char szNumber[16];
        if (arg.bNumber)
            std::snprintf(szNumber, sizeof szNumber, "%d", int(arg.nValue));
        if (!Append(szOut, size, used, arg.bNumber ? szNumber : arg.szText))
            break;
    }
    szOut[used] = '\0';
}

void MatchCaption::Update()
{
    const TeamManager* pTeams = m_pApp->m_pMatch->m_pTeamManager;
    const int row = pTeams->m_Context.m_nCaption;
    // A new caption starts only after the row has been seen as -1; going straight from one row to
    // another keeps the first message.
    if (row == -1)
    {
        m_bStarted = 0;
        return;
    }
    if (!m_bStarted)
    {
        Start(row);
        m_bStarted = 1;
    }
}

void MatchCaption::Start(int row)
{
    m_nScroll = 0;
    // Draw paints only from frame 1 on, so starting at -3 leaves four empty frames, -3..0. A
    // display time of 46 then shows the box for 45 frames, 1..45.
    m_nFrames = -3;
    int first = -1, last = -1;
    RowMessages(row, first, last);
    // Row 9 gives 1030 plus a draw % 3, so 1030..1032; a row with a single id gives that id, as x
    // % 1 is 0.
    m_nMessage = first < 0 ? -1 : first + ViewRand() % (last - first + 1);
    Build();
}

void MatchCaption::Build()
{
    if (m_nMessage < kFirstMessage || m_nMessage > kLastMessage)
        return;
    const CMatch* pMatch = m_pApp->m_pMatch;
    const TeamManager& teams = *pMatch->m_pTeamManager;
    const CMatchController& controller = *pMatch->m_pController;
    const Team& a = teams.m_aTeams[0];
    const Team& b = teams.m_aTeams[1];
    const char* szFormat = StringInGame::GetText(m_nMessage);
    Arg args[4];
    int count = 0;
    // One byte longer than the copy below and zeroed, so the name is terminated even if it fills
    // all kPlayerNameSize bytes, and is empty when there is no player.
    char szName[kPlayerNameSize + 1] = {};
    switch (m_nMessage)
    {
    case 1028:
    {
        const int stadium = controller.m_nStadium;
        // Limits the lookup to 0..11, the indices of kStadiumNameTexts.
        const bool bKnown = stadium >= 0 && stadium < int(sizeof kStadiumNameTexts / sizeof(int));
        args[0] = Text(StringInGame::GetText(controller.m_bNight ? kNightText : kDayText));
        args[1] = Text(bKnown ? StringInGame::GetText(kStadiumNameTexts[stadium]) : "");
        args[2] = Text(TeamName(a));
        args[3] = Text(TeamName(b));
        count = 4;
        break;
    }
    case 1029:
    case 1046:
        args[0] = Text(TeamName(a));
        args[1] = Text(TeamName(b));
        count = 2;
        break;
    case 1031:
        args[0] = Text(teams.m_Context.m_pRestartTeam != nullptr
                           ? TeamName(*teams.m_Context.m_pRestartTeam)
                           : nullptr);
        count = 1;
        break;
    case 1035:
    {
        const Player* pNamed = teams.m_Context.m_pOffsidePlayer;
        if (pNamed != nullptr && pNamed->m_pInfo != nullptr)
            std::memcpy(szName, pNamed->m_pInfo->m_szName, kPlayerNameSize);
        args[0] = Text(szName);
        count = 1;
        break;
    }
    case 1044:
        args[0] = Number(a.m_nGoals);
        args[1] = Number(b.m_nGoals);
        count = 2;
        break;
    case 1045:
        // A level score names both teams; otherwise the message takes one name, that of the side
        // with more goals.
        if (a.m_nGoals == b.m_nGoals)
        {
            args[0] = Text(TeamName(a));
            args[1] = Text(TeamName(b));
            count = 2;
        }
        else
        {
            args[0] = Text(TeamName(a.m_nGoals > b.m_nGoals ? a : b));
            count = 1;
        }
        break;
    default:
        break;
    }
    FormatText(m_szText, kTextSize, szFormat, args, count);
}

void MatchCaption::Draw(CGraphics& g)
{
    if (m_nFrames >= DisplayTime(m_nMessage))
        return;
    CFont* pFont = m_pApp->m_pFontSmall;
    if (m_nFrames > 0 && m_nMessage != -1 && pFont != nullptr)
    {
        const int c = HudLayoutColumn(m_pApp);
        const int y = kBoxY[c], w = kBoxW[c], h = kBoxH[c];
        // The text starts at x = 60 and wraps at w - 70, so in a box 240 wide it ends by x = 230,
        // ten pixels from the edge.
        const int lines = pFont->WrapText(m_szText, w - kWrapMargin);
        g.m_uColor = 0xFF000000;
        g.DrawRect(-1, y - 1, w + 1, h + 1);
        g.m_uColor = kBoxColour;
        g.FillRect(0, y, w, h);
        if (m_pIcon != nullptr)
            m_pIcon->PaintModule(g, 0, kIconX, y - kIconRise, 0);
        pFont->SetPalette(0);
        if (lines > kMaxShownLines)
        {
            CScopedClip clip(g, 0, y, w, h);
            // Starts 28 pixels below the box top and rises one pixel every two frames. m_nScroll
            // has no limit of its own; the display time ends the movement.
            pFont->DrawWrapped(g, m_szText, kTextX, y - m_nScroll / 2 + 28,
                               CFont::kLeft | CFont::kTop, 0);
            ++m_nScroll;
        }
        else
            pFont->DrawWrapped(g, m_szText, kTextX, y + 2, CFont::kLeft | CFont::kTop, 0);
    }
    // Counted even while nothing is painted, so the opening delay passes and the caption still
    // runs out when there is no font.
    ++m_nFrames;
}
