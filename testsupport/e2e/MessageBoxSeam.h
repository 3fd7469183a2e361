#pragma once
// Message boxes answered without a window: while the object lives, every ShowMessageBox of the program
// is recorded and answered here (the real box keeps its own window tests). Answers are taken from a
// queue the test fills; a box with none queued gets the default answer, 0 at first (as if closed).
#include <windows.h>

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/MsgWnd.h"

namespace e2e {

struct ShownBox {
    HWND owner = nullptr;    // the owner ShowMessageBox settled on
    std::wstring title;      // as given
    std::wstring text;       // as given: a language key when isKey is 1
    std::wstring shownText;  // what the box would show: the key's translation, or the text itself
    int isKey = 0;
    int mode = 0;
    int dpi = 96;
    int answer = 0;
};

std::ostream& operator<<(std::ostream& os, const ShownBox& box);

class MessageBoxSeam {
public:
    // Decides the answer of one box; runs while the program waits for it, as the modal loop would.
    using Responder = std::function<int(const ShownBox&)>;

    MessageBoxSeam();
    ~MessageBoxSeam();  // the real box again
    MessageBoxSeam(const MessageBoxSeam&) = delete;
    MessageBoxSeam& operator=(const MessageBoxSeam&) = delete;

    void Answer(int answer);               // the answer of the next box not yet answered
    void AnswerWith(Responder responder);  // the next box is answered by this
    void SetDefaultAnswer(int answer) { m_default = answer; }

    const std::vector<ShownBox>& Boxes() const { return m_boxes; }
    size_t Count() const { return m_boxes.size(); }
    void Clear() { m_boxes.clear(); }

private:
    int Respond(const MessageBoxRequest& request);

    std::deque<Responder> m_queue;
    std::vector<ShownBox> m_boxes;
    int m_default = 0;
};

}  // namespace e2e
