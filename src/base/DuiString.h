/*
 * Holds one std::wstring and offers it through int indexes and wchar_t pointers. The conversion to
 * const wchar_t* lets an object stand where a plain pointer is expected, and a null given to a
 * constructor or assignment counts as empty text. Single characters are read through GetAt, which
 * checks the range.
 */
#pragma once
// CDuiString: the wide string type of every text, control name, path and file name in the program.
#include <windows.h>

#include <string>

namespace DuiLib {

class CDuiString {
public:
    CDuiString() = default;
    CDuiString(const wchar_t* text) : m_str(text ? text : L"") {}
    CDuiString(const wchar_t* text, int length);
    CDuiString(wchar_t ch) : m_str(1, ch) {}
    CDuiString(const std::wstring& text) : m_str(text) {}

    void Empty() { m_str.clear(); }
    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    wchar_t GetAt(int index) const;
    void SetAt(int index, wchar_t ch);
    void Append(const wchar_t* text) { m_str += text ? text : L""; }
    void Assign(const wchar_t* text, int length = -1);
    // The pointer belongs to this object: it is good only until the string changes or is
    // destroyed.
    const wchar_t* GetData() const { return m_str.c_str(); }
    operator const wchar_t*() const { return m_str.c_str(); }
    const std::wstring& str() const { return m_str; }

    // An index outside the string reads as 0, so s[s.GetLength()] is 0.
    wchar_t operator[](int index) const { return GetAt(index); }
    CDuiString& operator=(const wchar_t* text);
    CDuiString& operator=(wchar_t ch);
    CDuiString& operator+=(const wchar_t* text);
    CDuiString& operator+=(const CDuiString& text);
    CDuiString& operator+=(wchar_t ch);
    CDuiString operator+(const wchar_t* text) const;
    CDuiString operator+(const CDuiString& text) const;

    // Against a pointer, comparison stops at the first zero character; against a CDuiString the
    // whole length counts, embedded zeros included.
    bool operator==(const wchar_t* text) const { return Compare(text) == 0; }
    bool operator!=(const wchar_t* text) const { return Compare(text) != 0; }
    bool operator==(const CDuiString& text) const { return m_str == text.m_str; }
    bool operator!=(const CDuiString& text) const { return m_str != text.m_str; }
    bool operator<(const CDuiString& text) const { return m_str < text.m_str; }
    int Compare(const wchar_t* text) const;
    int CompareNoCase(const wchar_t* text) const;

    void MakeUpper();
    void MakeLower();
    CDuiString Left(int length) const;
    CDuiString Mid(int pos, int length = -1) const;
    CDuiString Right(int length) const;
    int Find(wchar_t ch, int pos = 0) const;
    int Find(const wchar_t* text, int pos = 0) const;
    int ReverseFind(wchar_t ch) const;
    int Replace(const wchar_t* from, const wchar_t* to);
    void TrimLeft();
    void TrimRight();
    void Trim();

    // Arguments are not converted on their way through the ellipsis, so %s needs GetData(), not
    // the object itself.
    int __cdecl Format(const wchar_t* format, ...);
    int __cdecl SmallFormat(const wchar_t* format, ...);

private:
    std::wstring m_str;
};

// Lets a literal stand on the left, where the member operators cannot apply.
inline CDuiString operator+(const wchar_t* left, const CDuiString& right) { return CDuiString(left) + right; }

}  // namespace DuiLib
