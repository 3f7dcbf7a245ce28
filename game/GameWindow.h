#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

// The parts keep the names they had on the Windows form this drill was first built as, and the
// game's handlers and state keep that spelling too (K2Click, Timer1Timer, FormKeyPress;
// LetterIndex, HitCount, MissCount, Playing, SecondsLeft, CurrentLetter, TypedKey), on purpose:
// the program and its first form stay readable side by side.
//
//   Label1  the letter on show ("？" when idle)     K2      Game > Start
//   Label2  the hit line   (正解数：)                K3      Game > Abort
//   Label3  the miss line  (まちがえた数：)          Timer1  the one-second countdown
//   Label4  the seconds left (のこり時間：)
enum class Label { Label1, Label2, Label3, Label4 };
inline constexpr std::array<Label, 4> labels{Label::Label1, Label::Label2, Label::Label3,
                                             Label::Label4};
enum class MenuItem { K2, K3 };

// What the game needs of its window. Every operation takes effect before it returns; texts are
// code page 932 bytes.
class GameWindow {
public:
    virtual ~GameWindow() = default;

    virtual void setCaption(Label label, std::string_view text) = 0;
    virtual std::string caption(Label label) const = 0;
    virtual void setItemVisible(MenuItem item, bool visible) = 0;
    // A new non-zero value restarts the countdown with its first tick one full interval later;
    // 0 stops it; the value it already has changes nothing. Throws when the platform cannot start
    // a timer.
    virtual void setTimerInterval(int milliseconds) = 0;
    // Modal, with a single OK button and no icon; returns once the player has closed it.
    virtual void showMessage(std::string_view text, std::string_view title) = 0;
};

} // namespace game
