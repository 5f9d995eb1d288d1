// The orange text box of a normal match that comments on its events: the simulation sets
// a caption row in the team manager, the caption maps it to one of the row's message ids,
// fills in team and player names, and shows the text for the message's time.
#pragma once
#include <cstdint>

class CApp;
class CGraphics;
class CSprite;

class MatchCaption
{
public:
    static constexpr int kTextSize = 259;
    static constexpr int kFirstMessage = 1028;
    static constexpr int kLastMessage = 1051;
    static constexpr int kHiddenFrames = 200; // the kick-off's counter: the box stays hidden

    MatchCaption(CApp* pApp, CSprite* pIcon);
    virtual ~MatchCaption() = default;
    MatchCaption(const MatchCaption&) = delete;
    MatchCaption& operator=(const MatchCaption&) = delete;

    // Starts the caption of the team manager's row once while the row stays set.
    void Update();
    void Start(int row);
    void Build();
    void Draw(CGraphics& g);

    // The message id of a caption row (the row's first for a range), or -1; the range in
    // first and last.
    static void RowMessages(int row, int& first, int& last);
    // Frames a message shows: 70 for 1047, 200 below 1030, 46 for the others.
    static int DisplayTime(int message);
    // One argument of FormatText: a text, or a number when szText is null and bNumber set.
    struct Arg
    {
        const char* szText = nullptr;
        int32_t nValue = 0;
        bool bNumber = false;
    };
    static Arg Text(const char* szText) { return Arg{szText, 0, false}; }
    static Arg Number(int32_t value) { return Arg{nullptr, value, true}; }
    // The format copied into szOut of size bytes (never more, always terminated): "%s"
    // and "%d" insert the next argument (a null text, or no argument left, ends the whole
    // text there), "%%" one "%", "%" and any other character nothing.
    static void FormatText(char* szOut, int size, const char* szFormat, const Arg* pArgs,
                           int count);

    CApp* m_pApp;
    int32_t m_nFrames = 46;
    CSprite* m_pIcon;
    int32_t m_nMessage = -1;
    uint8_t m_bStarted = 0;
    char m_szText[kTextSize] = {};
    int32_t m_nScroll = 0;
};
