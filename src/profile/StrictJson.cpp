/*
 * A single cursor moves forward through the text and the grammar methods consume what they
 * recognise; no value is built or kept. A method that returns false leaves the cursor where it
 * failed, and its callers give up at once, so there is no backtracking. The full check and the
 * array-head scan share these methods: the first must reach the end of the text, while the second
 * stops as soon as the array's length is settled against the limit.
 */
#include "profile/StrictJson.h"

#include <cstring>

namespace {

// Holds only pointers into the caller's string, which must outlive the walker and stay unchanged.
// The cursor is not reset, so one walker serves one walk.
class StrictJsonWalker {
public:
    explicit StrictJsonWalker(const std::string& text)
        : m_begin(text.data()), m_at(text.data()), m_end(text.data() + text.size()) {}

    bool Document() {
        SkipByteOrderMark();
        // The end is tested by position: in "1 2" the cursor stops at the 2 and the text is
        // refused, and so is one with a NUL byte after the root.
        return Space() && Value(0) && Space() && m_at == m_end;
    }

    // A member with the right name but no array as its value is stepped over like the others, so a
    // later member of the same name can still match. What follows the root's closing brace is not
    // examined here.
    JsonArrayHead ArrayHead(const std::string& key, size_t limit, size_t& arrayStart, size_t& headEnd) {
        SkipByteOrderMark();
        if (!Space() || !Take('{') || !Space()) return JsonArrayHead::Unfinished;
        if (Take('}')) return JsonArrayHead::Short;
        for (;;) {
            const char* name = m_at + 1;
            if (!String()) return JsonArrayHead::Unfinished;
            const bool named = IsKey(name, static_cast<size_t>(m_at - name), key);
            if (!Space() || !Take(':') || !Space()) return JsonArrayHead::Unfinished;
            if (named && Peek() == '[') {
                arrayStart = Offset();
                return Elements(limit, headEnd);
            }
            // The root object is depth 0, so its members are walked at depth 1, just as in
            // Document, and the nesting limit falls at the same place.
            if (!Value(1) || !Space()) return JsonArrayHead::Unfinished;
            if (Take('}')) return JsonArrayHead::Short;
            if (!Take(',') || !Space()) return JsonArrayHead::Unfinished;
        }
    }

private:
    void SkipByteOrderMark() {
        static const char kByteOrderMark[] = "\xEF\xBB\xBF";
        if (m_end - m_at >= 3 && std::memcmp(m_at, kByteOrderMark, 3) == 0) m_at += 3;
    }

    size_t Offset() const { return static_cast<size_t>(m_at - m_begin); }

    // name points after the opening quote; nameLength counts up to and with the closing one.
    static bool IsKey(const char* name, size_t nameLength, const std::string& key) {
        // The extra one is the closing quote: for the key "Light" the name must be 6 bytes long,
        // and then its first 5 are compared.
        return nameLength == key.size() + 1 && std::memcmp(name, key.data(), key.size()) == 0;
    }

    // The array's elements up to one past the limit; headEnd is where the limit-th one ends.
    JsonArrayHead Elements(size_t limit, size_t& headEnd) {
        // Peek has already seen the '['. With a limit of 0, headEnd stays right behind it.
        ++m_at;
        headEnd = Offset();
        if (!Space()) return JsonArrayHead::Unfinished;
        if (Take(']')) return JsonArrayHead::Short;
        for (size_t count = 0;; ++count) {
            if (!Value(1)) return JsonArrayHead::Unfinished;
            // With limit 2, "[1,2,3]" moves headEnd to 2 and then 4 bytes past arrayStart; the
            // third element leaves it there, so the range reads "[1,2" without a closing bracket.
            if (count < limit) headEnd = Offset();
            // An element is known whole only once what follows it is seen: a number may go on.
            if (!Space()) return JsonArrayHead::Unfinished;
            if (count == limit && (Peek() == ',' || Peek() == ']')) return JsonArrayHead::Long;
            if (Take(']')) return JsonArrayHead::Short;
            if (!Take(',') || !Space()) return JsonArrayHead::Unfinished;
        }
    }

    bool AtEnd() const { return m_at == m_end; }
    // The '\0' at the end matches no character the grammar looks for, so callers need no end test
    // of their own.
    char Peek() const { return AtEnd() ? '\0' : *m_at; }
    bool IsDigit(char c) const { return c >= '0' && c <= '9'; }

    bool Take(char c) {
        if (AtEnd() || *m_at != c) return false;
        ++m_at;
        return true;
    }

    // What follows the word is left to the caller: "truex" passes here and fails where a comma, a
    // bracket or the end is expected.
    bool Word(const char* word) {
        const size_t length = std::strlen(word);
        if (static_cast<size_t>(m_end - m_at) < length || std::memcmp(m_at, word, length) != 0) return false;
        m_at += length;
        return true;
    }

    // White space and comments; false only for a comment that never ends or a lone '/'.
    bool Space() {
        while (!AtEnd()) {
            const char c = *m_at;
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++m_at;
            } else if (c == '/') {
                if (!Comment()) return false;
            } else {
                break;
            }
        }
        return true;
    }

    bool Comment() {
        ++m_at;
        // The line break is left for Space to skip; a line comment may also end with the text.
        if (Take('/')) {
            while (!AtEnd() && *m_at != '\n' && *m_at != '\r') ++m_at;
            return true;
        }
        if (!Take('*')) return false;
        for (; m_end - m_at >= 2; ++m_at) {
            if (m_at[0] == '*' && m_at[1] == '/') {
                m_at += 2;
                return true;
            }
        }
        return false;
    }

    bool Value(int depth) {
        // Bounds the recursion through Object and Array. Depths 0 to 255 pass, so even a plain
        // number inside the 256th nested array is refused.
        if (depth >= kMaxJsonDepth) return false;
        switch (Peek()) {
            case '{':
                return Object(depth);
            case '[':
                return Array(depth);
            case '"':
                return String();
            case 't':
                return Word("true");
            case 'f':
                return Word("false");
            case 'n':
                return Word("null");
            default:
                return Number();
        }
    }

    bool Object(int depth) {
        ++m_at;
        if (!Space()) return false;
        if (Take('}')) return true;
        for (;;) {
            if (!String() || !Space() || !Take(':') || !Space() || !Value(depth + 1) || !Space())
                return false;
            if (Take('}')) return true;
            // After a comma the loop demands another name, which is what refuses {"a":1,}. Array
            // does the same by demanding a value.
            if (!Take(',') || !Space()) return false;
        }
    }

    bool Array(int depth) {
        ++m_at;
        if (!Space()) return false;
        if (Take(']')) return true;
        for (;;) {
            if (!Value(depth + 1) || !Space()) return false;
            if (Take(']')) return true;
            if (!Take(',') || !Space()) return false;
        }
    }

    bool String() {
        if (!Take('"')) return false;
        while (!AtEnd()) {
            // Unsigned, so that bytes from 0x80 up are not taken for control characters below.
            // They pass without a UTF-8 check.
            const unsigned char c = static_cast<unsigned char>(*m_at++);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c == '\\' && !Escape()) return false;
        }
        return false;
    }

    bool Escape() {
        if (AtEnd()) return false;
        const char c = *m_at++;
        // strchr also finds the terminating NUL of its list, hence the separate test.
        if (std::strchr("\"\\/bfnrt", c) && c != '\0') return true;
        if (c != 'u') return false;
        for (int i = 0; i < 4; ++i) {
            const char h = Peek();
            if (!IsDigit(h) && !(h >= 'a' && h <= 'f') && !(h >= 'A' && h <= 'F')) return false;
            ++m_at;
        }
        return true;
    }

    // -? (0 | [1-9][0-9]*) (.[0-9]+)? ([eE][+-]?[0-9]+)?
    bool Number() {
        // The sign is optional, so the result is ignored; a lone "-" fails below for want of a
        // digit. "01" is refused by the digit after the zero, "1." by the missing fraction.
        Take('-');
        if (Take('0')) {
            if (IsDigit(Peek())) return false;
        } else if (!Digits()) {
            return false;
        }
        if (Take('.') && !Digits()) return false;
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        return true;
    }

    bool Digits() {
        if (!IsDigit(Peek())) return false;
        while (IsDigit(Peek())) ++m_at;
        return true;
    }

    const char* m_begin;
    const char* m_at;
    const char* m_end;
};

}  // namespace

bool IsStrictJsonText(const std::string& text) { return StrictJsonWalker(text).Document(); }

JsonArrayHead ScanJsonArrayHead(const std::string& text, const std::string& key, size_t limit,
                                size_t& arrayStart, size_t& headEnd) {
    // Gives both outputs a value on early returns; they delimit a range only when the result is
    // Long.
    arrayStart = headEnd = 0;
    return StrictJsonWalker(text).ArrayHead(key, limit, arrayStart, headEnd);
}
