/*
 * Each message box request is turned into a stored ShownBox and an answer here, without a window.
 * The constructor installs a callback that captures this and the destructor removes it, so the
 * object has to live as long as boxes are expected. A responder must be queued before the action
 * that raises its box, or the default is used.
 */
#include "e2e/MessageBoxSeam.h"

#include <utility>

#include "base/TextConvert.h"
#include "ui/UIResourceManager.h"

namespace e2e {

std::ostream& operator<<(std::ostream& os, const ShownBox& box) {
    return os << "{box \"" << WideToUtf8(box.shownText.c_str()) << "\" (" << (box.isKey ? "key " : "text ")
              << "\"" << WideToUtf8(box.text.c_str()) << "\"), title \"" << WideToUtf8(box.title.c_str())
              << "\", mode " << box.mode << ", answered " << box.answer << "}";
}

MessageBoxSeam::MessageBoxSeam() {
    SetMessageBoxAnswerer([this](const MessageBoxRequest& request) { return Respond(request); });
}

MessageBoxSeam::~MessageBoxSeam() { SetMessageBoxAnswerer(nullptr); }

void MessageBoxSeam::Answer(int answer) {
    m_queue.push_back([answer](const ShownBox&) { return answer; });
}

void MessageBoxSeam::AnswerWith(Responder responder) { m_queue.push_back(std::move(responder)); }

int MessageBoxSeam::Respond(const MessageBoxRequest& request) {
    ShownBox box;
    box.owner = request.owner;
    box.title = request.title.str();
    box.text = request.text.str();
    box.shownText = box.text;
    if (request.isKey) {
        // When the lookup gives null, shownText stays the key itself.
        LPCTSTR translated = DuiLib::CResourceManager::GetInstance()->GetText(request.text);
        if (translated) box.shownText = translated;
    }
    box.isKey = request.isKey;
    box.mode = request.mode;
    box.dpi = request.dpi;
    Responder responder = [this](const ShownBox&) { return m_default; };
    if (!m_queue.empty()) {
        // Taken off the queue before it runs, so a box raised from inside the responder gets the
        // next answer in line.
        responder = std::move(m_queue.front());
        m_queue.pop_front();
    }
    // Recorded before the answer is decided, so a responder that pumps sees the box among the others.
    m_boxes.push_back(box);
    // An index is kept, because a nested box pushed during the responder can move the vector's
    // storage.
    const size_t index = m_boxes.size() - 1;
    m_boxes[index].answer = responder(box);
    return m_boxes[index].answer;
}

}  // namespace e2e
