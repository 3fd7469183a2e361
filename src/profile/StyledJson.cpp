/*
 * The value tree is walked recursively and its text appended to one growing string. Value picks
 * the form by type, and Object and Array call it again for their children, widening the indent on
 * entry and restoring it on exit. Before an array is written, IsMultiline makes a trial run in
 * which Push collects the elements' texts instead of appending them; Array then reuses those texts
 * on one line or on several. Comments are written around a value by whoever writes that value, not
 * by Value itself.
 */
#include "profile/StyledJson.h"

#include <vector>

namespace {

// An array line must stay below this many characters, not counting the indent or the member name
// before it.
constexpr Json::ArrayIndex kRightMargin = 74;
const char kIndent[] = "   ";

// Length of the well-formed UTF-8 sequence at text[0] and its code point; 0 when the bytes there are not one.
size_t Utf8Sequence(const unsigned char* text, size_t left, unsigned& codePoint) {
    // Reads the first byte unchecked, so left must be at least 1. The lead bytes 0xC0, 0xC1 and
    // those above 0xF4 can start no valid sequence and fall to the last branch.
    const unsigned char lead = text[0];
    size_t length = 0;
    unsigned minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (left < length) return 0;
    // Each following byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    for (size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80) return 0;
        codePoint = codePoint << 6 | (text[i] & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The minimum refuses overlong forms: E0 80 80 decodes to 0, below 0x800. F4 90 80 80 decodes
    // to 0x110000 and is refused as too large.
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) return 0;
    return length;
}

void AppendUnicodeEscape(std::string& out, unsigned unit) {
    static const char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

void AppendCodePoint(std::string& out, unsigned codePoint) {
    if (codePoint < 0x10000) {
        AppendUnicodeEscape(out, codePoint);
        return;
    }
    codePoint -= 0x10000;
    AppendUnicodeEscape(out, 0xD800 + ((codePoint >> 10) & 0x3FF));
    AppendUnicodeEscape(out, 0xDC00 + (codePoint & 0x3FF));
}

const char* ShortEscape(unsigned char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return nullptr;
    }
}

// Bytes that are no well-formed UTF-8 go out as they are, so reading the file back gives the same text.
std::string Quoted(const char* text, size_t length) {
    std::string out = "\"";
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = bytes[i];
        unsigned codePoint = 0;
        if (const char* escape = ShortEscape(c)) {
            out += escape;
        } else if (c < 0x20) {
            AppendUnicodeEscape(out, c);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const size_t sequence = Utf8Sequence(bytes + i, length - i, codePoint)) {
            AppendCodePoint(out, codePoint);
            // The loop's own step covers the last byte of the sequence.
            i += sequence - 1;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string Quoted(const std::string& text) { return Quoted(text.data(), text.size()); }

bool HasComment(const Json::Value& value) {
    return value.hasComment(Json::commentBefore) || value.hasComment(Json::commentAfterOnSameLine) ||
           value.hasComment(Json::commentAfter);
}

// Text accumulates in m_text, so an instance writes one document.
class StyledText {
public:
    std::string Write(const Json::Value& root) {
        CommentBefore(root);
        Value(root);
        CommentAfter(root);
        m_text += '\n';
        return m_text;
    }

private:
    void Value(const Json::Value& value) {
        switch (value.type()) {
            case Json::nullValue:
                Push("null");
                break;
            case Json::intValue:
                Push(Json::valueToString(value.asLargestInt()));
                break;
            case Json::uintValue:
                Push(Json::valueToString(value.asLargestUInt()));
                break;
            case Json::realValue:
                Push(Json::valueToString(value.asDouble()));
                break;
            case Json::stringValue: {
                const char* begin = nullptr;
                const char* end = nullptr;
                // When there is no text to get, an empty piece is still pushed: the trial run
                // counts on one piece per element.
                Push(value.getString(&begin, &end) ? Quoted(begin, static_cast<size_t>(end - begin)) : "");
                break;
            }
            case Json::booleanValue:
                Push(Json::valueToString(value.asBool()));
                break;
            case Json::arrayValue:
                Array(value);
                break;
            case Json::objectValue:
                Object(value);
                break;
        }
    }

    void Object(const Json::Value& value) {
        const Json::Value::Members names = value.getMemberNames();
        if (names.empty()) {
            Push("{}");
            return;
        }
        WithIndent("{");
        m_indent += kIndent;
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string& name = names[i];
            // Looked up by begin and end, so a NUL inside the name does not cut it short. The name
            // comes from this same object, so the result is not null.
            const Json::Value& child = *value.find(name.data(), name.data() + name.size());
            CommentBefore(child);
            WithIndent(Quoted(name));
            // The trailing space matters: Indent sees it and keeps a container's opening bracket
            // on the member's line.
            m_text += " : ";
            Value(child);
            // The comma goes before the comment; behind a // comment it would become part of it.
            if (i + 1 < names.size()) m_text += ',';
            CommentAfter(child);
        }
        m_indent.resize(m_indent.size() - (sizeof kIndent - 1));
        WithIndent("}");
    }

    void Array(const Json::Value& value) {
        const Json::ArrayIndex size = value.size();
        if (size == 0) {
            Push("[]");
            return;
        }
        // This call also fills m_children, which the one-line form below reads.
        if (!IsMultiline(value)) {
            m_text += "[ ";
            for (Json::ArrayIndex i = 0; i < size; ++i) m_text += (i ? ", " : "") + m_children[i];
            m_text += " ]";
            return;
        }
        WithIndent("[");
        m_indent += kIndent;
        // Taken out of the member first, because writing a nested array below runs IsMultiline
        // again and clears m_children.
        const std::vector<std::string> children = std::move(m_children);
        m_children.clear();
        for (Json::ArrayIndex i = 0; i < size; ++i) {
            const Json::Value& child = value[i];
            CommentBefore(child);
            // Texts exist when the trial run was made but the line was too long or a comment was
            // found. They are missing when IsMultiline gave up early, and the elements are then
            // written recursively.
            if (!children.empty()) {
                WithIndent(children[i]);
            } else {
                Indent();
                Value(child);
            }
            if (i + 1 < size) m_text += ',';
            CommentAfter(child);
        }
        m_indent.resize(m_indent.size() - (sizeof kIndent - 1));
        WithIndent("]");
    }

    // An array goes on one line only when it is short, holds no non-empty container and no comment, and fits
    // the margin; its elements' texts are then kept in m_children.
    bool IsMultiline(const Json::Value& value) {
        const Json::ArrayIndex size = value.size();
        m_children.clear();
        // Each element needs at least about three characters: 24 elements give 72 and may still
        // fit, 25 give 75 and do not.
        if (size * 3 >= kRightMargin) return true;
        for (Json::ArrayIndex i = 0; i < size; ++i) {
            const Json::Value& child = value[i];
            // Past this loop the elements are plain values or empty containers, so Value pushes
            // exactly one text for each and does not come back into this method.
            if ((child.isArray() || child.isObject()) && !child.empty()) return true;
        }
        bool multiline = false;
        // Four for the outer "[ " and " ]", two for each ", ": three one-digit numbers make 4 + 4
        // + 3 = 11, the length of "[ 1, 2, 3 ]". Array has already dealt with size 0, so size - 1
        // cannot wrap.
        Json::ArrayIndex lineLength = 4 + (size - 1) * 2;
        m_collect = true;
        for (Json::ArrayIndex i = 0; i < size; ++i) {
            // The loop goes on after a comment is found, since Array needs the text of each
            // element.
            multiline = multiline || HasComment(value[i]);
            Value(value[i]);
            lineLength += static_cast<Json::ArrayIndex>(m_children[i].size());
        }
        m_collect = false;
        return multiline || lineLength >= kRightMargin;
    }

    void Push(const std::string& text) {
        if (m_collect) {
            m_children.push_back(text);
        } else {
            m_text += text;
        }
    }

    void Indent() {
        if (!m_text.empty()) {
            const char last = m_text.back();
            // A space at the end means the place is already set, by the indent just written or by
            // the " : " of a member.
            if (last == ' ') return;
            if (last != '\n') m_text += '\n';
        }
        m_text += m_indent;
    }

    void WithIndent(const std::string& text) {
        Indent();
        m_text += text;
    }

    void CommentBefore(const Json::Value& value) {
        if (!value.hasComment(Json::commentBefore)) return;
        m_text += '\n';
        Indent();
        const std::string comment = value.getComment(Json::commentBefore);
        for (size_t i = 0; i < comment.size(); ++i) {
            m_text += comment[i];
            // Only comment lines that start with '/' are indented again; the inner lines of a
            // block comment keep their own spacing.
            if (comment[i] == '\n' && i + 1 < comment.size() && comment[i + 1] == '/') Indent();
        }
        m_text += '\n';
    }

    void CommentAfter(const Json::Value& value) {
        if (value.hasComment(Json::commentAfterOnSameLine))
            m_text += " " + value.getComment(Json::commentAfterOnSameLine);
        if (value.hasComment(Json::commentAfter)) {
            m_text += '\n';
            // Written as stored, without the current indent.
            m_text += value.getComment(Json::commentAfter);
            m_text += '\n';
        }
    }

    std::string m_text;
    std::string m_indent;
    // Element texts of the array measured last, valid from IsMultiline until Array has used them
    // or moved them out.
    std::vector<std::string> m_children;
    // True only during the trial run; Push then adds to m_children and m_text stays untouched.
    bool m_collect = false;
};

}  // namespace

std::string StyledJsonText(const Json::Value& root) { return StyledText().Write(root); }
