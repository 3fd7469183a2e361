/*
 * Turns an XML layout into a tree of controls. CDialogBuilder::Create loads the document and hands
 * its root element to a Builder, which works recursively: it creates the control of an element,
 * builds and adds its children, then applies default attributes and last the element's own. A
 * Window root also carries settings for the paint manager, and an Include starts another Builder
 * on a second document. CSkinFileScope objects name the layout being built, so that reports of
 * unknown elements and attributes can say where they stand.
 */
#include "ui/UIDlgBuilder.h"

#include <pugixml.hpp>

#include <cwchar>
#include <cwctype>
#include <initializer_list>
#include <string>

#include "ui/UIButton.h"
#include "ui/UIContainer.h"
#include "ui/UIControlFactory.h"
#include "ui/UIControlsEx.h"
#include "ui/UIHorizontalLayout.h"
#include "ui/UILabel.h"
#include "ui/UIListEx.h"
#include "ui/UIManager.h"
#include "ui/UIOption.h"
#include "ui/UIParse.h"
#include "ui/UIProgress.h"
#include "ui/UIResourceManager.h"
#include "ui/UISkinLog.h"
#include "ui/UISlider.h"
#include "ui/UIStyle.h"
#include "ui/UITabLayout.h"
#include "ui/UITrace.h"
#include "ui/UIVerticalLayout.h"

namespace DuiLib {

namespace {

// Includes inside includes stop here, so a layout that includes itself cannot recurse forever.
const int kMaxIncludeDepth = 8;
// Each element level is a level of recursion here and in the control tree; a layout nested deeper than
// any real one is cut there instead of running the stack out.
const int kMaxNesting = 256;

// Compares without regard to case and returns a new control, or null for a name outside the table.
// Builder::Create asks here first, so neither a callback nor the factory can replace a built-in
// element.
CControlUI* CreateBuiltIn(const char* name) {
    struct Entry {
        const char* name;
        CControlUI* (*create)();
    };
    // The lambdas capture nothing and therefore convert to plain function pointers; the casts give
    // them all the one return type the table needs.
    static const Entry table[] = {
        {"Control", [] { return static_cast<CControlUI*>(new CControlUI); }},
        {"Container", [] { return static_cast<CControlUI*>(new CContainerUI); }},
        {"HorizontalLayout", [] { return static_cast<CControlUI*>(new CHorizontalLayoutUI); }},
        {"VerticalLayout", [] { return static_cast<CControlUI*>(new CVerticalLayoutUI); }},
        {"TabLayout", [] { return static_cast<CControlUI*>(new CTabLayoutUI); }},
        {"Label", [] { return static_cast<CControlUI*>(new CLabelUI); }},
        {"Button", [] { return static_cast<CControlUI*>(new CButtonUI); }},
        {"Option", [] { return static_cast<CControlUI*>(new COptionUI); }},
        {"Progress", [] { return static_cast<CControlUI*>(new CProgressUI); }},
        {"Slider", [] { return static_cast<CControlUI*>(new CSliderUI); }},
        {"Edit", [] { return static_cast<CControlUI*>(new CEditUI); }},
        {"RichEdit", [] { return static_cast<CControlUI*>(new CRichEditUI); }},
        {"Combo", [] { return static_cast<CControlUI*>(new CComboUI); }},
        {"List", [] { return static_cast<CControlUI*>(new CListUI); }},
        {"ListEx", [] { return static_cast<CControlUI*>(new CListExUI); }},
        {"ListContainerElement", [] { return static_cast<CControlUI*>(new CListContainerElementUI); }},
        {"ListLabelElement", [] { return static_cast<CControlUI*>(new CListLabelElementUI); }},
        {"ListTextElement", [] { return static_cast<CControlUI*>(new CListTextElementUI); }},
        {"ColorPalette", [] { return static_cast<CControlUI*>(new CColorPaletteUI); }},
    };
    for (const Entry& e : table) {
        if (_stricmp(e.name, name) == 0) return e.create();
    }
    return nullptr;
}

// The resource index is asked first and its answer replaces the name. A name with a colon in
// second place and something after it, such as D:/skin/main.xml, counts as a full path and is
// returned unchanged; other names are joined to the resource path. LoadLayout refuses an empty
// result.
std::wstring ResolveLayout(LPCTSTR xml) {
    if (LPCTSTR mapped = CResourceManager::GetInstance()->GetXmlPath(xml)) xml = mapped;
    std::wstring name = xml;
    if (name.size() > 2 && name[1] == L':') return name;
    return JoinSkinPath(CPaintManagerUI::GetResourcePath().str(), xml);
}

// How reports name a layout: its file as the skin names it, or a mark for layout text given by code.
std::wstring LayoutName(LPCTSTR xml) {
    const wchar_t* text = xml ? xml : L"";
    while (iswspace(*text)) ++text;
    if (*text == L'<') return L"(layout text)";
    if (LPCTSTR mapped = CResourceManager::GetInstance()->GetXmlPath(text)) return mapped;
    return text;
}

// The attributes a layout setting knows; any other is reported.
void CheckSettingAttributes(pugi::xml_node node, std::initializer_list<const char*> known) {
    for (pugi::xml_attribute a : node.attributes()) {
        bool found = false;
        for (const char* k : known) found = found || _stricmp(a.name(), k) == 0;
        if (found) continue;
        const CSkinFileScope* scope = CSkinFileScope::Current();
        std::wstring element = Utf8ToWide(node.name());
        std::wstring name = Utf8ToWide(a.name());
        // An unknown attribute is only reported. The callers go on and read the names they know.
        ReportUnknownSkinSetting(scope ? scope->GetFile() : L"", element.c_str(), name.c_str());
    }
}

// Each failure writes a trace line and returns false, so callers can simply stop. The first
// character that is not white space decides whether xml is parsed itself or taken as the name of a
// file.
bool LoadLayout(LPCTSTR xml, pugi::xml_document& doc) {
    if (!xml || !*xml) {
        DuiTrace(L"no layout given");
        return false;
    }
    pugi::xml_parse_result result;
    const wchar_t* text = xml;
    while (iswspace(*text)) ++text;
    if (*text == L'<') {
        // The parser works on UTF-8 here and copies its input, so the converted temporary may end
        // with this statement.
        result = doc.load_string(WideToUtf8(xml).c_str());
    } else {
        std::wstring path = ResolveLayout(xml);
        if (path.empty()) {
            DuiTrace(L"layout name %s is not a skin path", xml);
            return false;
        }
        result = doc.load_file(path.c_str());
    }
    if (!result) {
        DuiTrace(L"layout %s not built: %hs (offset %d)", xml, result.description(),
                 static_cast<int>(result.offset));
        return false;
    }
    return true;
}

// Builds the controls of one document. m_depth counts the includes above it and stays fixed, while
// m_nesting rises and falls with the recursion. An included document gets its own Builder that
// starts from the current m_nesting, so element levels are counted across files.
class Builder {
public:
    Builder(IDialogBuilderCallback* callback, CPaintManagerUI* manager, int depth, int nesting = 0)
        : m_callback(callback), m_manager(manager), m_depth(depth), m_nesting(nesting) {}

    // The controls of a node's children, in order, added to their container.
    void ParseChildren(pugi::xml_node node, CContainerUI* parent) {
        for (pugi::xml_node child : node.children()) {
            // Text and comments between elements are passed over. IsStyle runs before the
            // container test below, so a style is accepted even inside an element that can hold no
            // children.
            if (child.type() != pugi::node_element || IsStyle(child)) continue;
            if (!parent) {
                DuiTrace(L"<%hs> inside <%hs> left out: not a container", child.name(), node.name());
                continue;
            }
            // A child that could not be built is skipped, and its siblings are still added.
            if (CControlUI* control = ParseElement(child)) parent->Add(control);
        }
    }

    // <Style name="..." value="..."/> may stand wherever a control may.
    bool IsStyle(pugi::xml_node node) {
        // More than a test: a style is entered in the style table during this call, so an element
        // should go through here once.
        if (_stricmp(node.name(), "Style") != 0) return false;
        CheckSettingAttributes(node, {"name", "value"});
        std::wstring name = Utf8ToWide(node.attribute("name").as_string());
        std::wstring value = Utf8ToWide(node.attribute("value").as_string());
        CStyleTable::AddStyle(name.c_str(), value.c_str());
        return true;
    }

    void ApplyWindowSettings(pugi::xml_node window) {
        CheckSettingAttributes(window, {"size", "caption"});
        // Attributes are checked even without a manager, but only a manager can take their values.
        if (!m_manager) return;
        for (pugi::xml_attribute a : window.attributes()) {
            std::wstring value = Utf8ToWide(a.value());
            if (_stricmp(a.name(), "size") == 0) {
                SIZE size = ParseSize(value.c_str());
                m_manager->SetInitSize(size.cx, size.cy);
            } else if (_stricmp(a.name(), "caption") == 0) {
                m_manager->SetCaptionRect(ParseRect(value.c_str()));
            }
        }
    }

    // <Font>, <Default> and <Style> of a <Window>; everything else there is a control.
    bool IsSetting(pugi::xml_node node) {
        // Like IsStyle, this carries out the setting it recognises. Without a manager, Font and
        // Default still return true, because ParseWindow would otherwise try to build them as
        // controls and report them as unknown.
        const char* name = node.name();
        if (_stricmp(name, "Font") == 0) {
            CheckSettingAttributes(
                node, {"id", "name", "size", "bold", "underline", "italic", "shared", "default"});
            if (m_manager) AddFont(node);
            return true;
        }
        if (IsStyle(node)) return true;
        if (_stricmp(name, "Default") == 0) {
            CheckSettingAttributes(node, {"name", "value"});
            if (m_manager) {
                m_manager->AddDefaultAttributeList(Utf8ToWide(node.attribute("name").as_string()).c_str(),
                                                   Utf8ToWide(node.attribute("value").as_string()).c_str());
            }
            return true;
        }
        return false;
    }

    // Settings and controls are handled in document order, after the window's own attributes. A
    // Default written below a control is therefore registered only after that control has been
    // built.
    CControlUI* ParseWindow(pugi::xml_node window) {
        ApplyWindowSettings(window);
        CControlUI* root = nullptr;
        for (pugi::xml_node child : window.children()) {
            if (child.type() != pugi::node_element || IsSetting(child)) continue;
            CControlUI* control = ParseElement(child);
            // A window has one root control; any further one is dropped.
            if (control && !root) {
                root = control;
            } else {
                // Also reached with null when the element could not be built, which delete
                // accepts. A surplus control is built in full before it is dropped, so styles
                // inside it are registered all the same.
                delete control;
            }
        }
        return root;
    }

    CControlUI* ParseElement(pugi::xml_node node) {
        const char* name = node.name();
        // Tested before the include branch, so nesting that runs through included files is stopped
        // too. The root is built at level 0 and its children at level 1; an element with 256 open
        // above it is left out together with its contents.
        if (m_nesting >= kMaxNesting) {
            DuiTrace(L"<%hs> nested too deep, left out", name);
            return nullptr;
        }
        if (_stricmp(name, "Include") == 0) return ParseInclude(node);
        CControlUI* control = Create(name);
        std::wstring element = Utf8ToWide(name);
        if (!control) {
            const CSkinFileScope* scope = CSkinFileScope::Current();
            ReportUnknownSkinElement(scope ? scope->GetFile() : L"", element.c_str());
            return nullptr;
        }
        ++m_nesting;
        // For a control that is no container the interface is null, and ParseChildren then reports
        // each child element instead of adding it. The cast relies on GetInterface returning a
        // CContainerUI pointer under this name.
        ParseChildren(node, static_cast<CContainerUI*>(control->GetInterface(L"Container")));
        --m_nesting;
        // Children are built first, so the element is named again before its own attributes.
        if (CSkinFileScope* scope = CSkinFileScope::Current()) scope->SetElement(element.c_str());
        if (m_manager) {
            // Defaults go on before the element's own attributes, so a value written in the layout
            // is applied last and can override the default.
            if (LPCTSTR defaults = m_manager->GetDefaultAttributeList(element.c_str())) {
                control->ApplyAttributeList(defaults);
            }
        }
        for (pugi::xml_attribute a : node.attributes()) {
            std::wstring attrName = Utf8ToWide(a.name());
            std::wstring attrValue = Utf8ToWide(a.value());
            control->SetAttribute(attrName.c_str(), attrValue.c_str());
        }
        return control;
    }

private:
    // Needs a manager, which IsSetting has checked. Missing attributes give Tahoma, size 12 and
    // all flags off. A font without an id gets -1 and is not added to the numbered fonts, but it
    // can still become the default font; one with both an id and the default flag is passed on
    // twice.
    void AddFont(pugi::xml_node node) {
        const int id = node.attribute("id").as_int(-1);
        std::wstring face = Utf8ToWide(node.attribute("name").as_string("Tahoma"));
        const int size = node.attribute("size").as_int(12);
        const bool bold = node.attribute("bold").as_bool();
        const bool underline = node.attribute("underline").as_bool();
        const bool italic = node.attribute("italic").as_bool();
        const bool shared = node.attribute("shared").as_bool();
        if (node.attribute("default").as_bool()) {
            m_manager->SetDefaultFont(face.c_str(), size, bold, underline, italic, shared);
        }
        if (id >= 0) m_manager->AddFont(id, face.c_str(), size, bold, underline, italic, shared);
    }

    CControlUI* ParseInclude(pugi::xml_node node) {
        CheckSettingAttributes(node, {"source"});
        std::wstring source = Utf8ToWide(node.attribute("source").as_string());
        // The outermost Builder has depth 0 and each include adds one, so eight includes may stand
        // inside one another and a ninth is refused.
        if (m_depth >= kMaxIncludeDepth) {
            DuiTrace(L"include %s nested too deep", source.c_str());
            return nullptr;
        }
        pugi::xml_document doc;
        if (!LoadLayout(source.c_str(), doc)) return nullptr;
        // Created once the file has loaded and alive until the method returns, so it covers every
        // element built from the included document.
        CSkinFileScope scope(LayoutName(source.c_str()).c_str());
        Builder inner(m_callback, m_manager, m_depth + 1, m_nesting);
        pugi::xml_node root = doc.document_element();
        // An included Window applies its size, caption, fonts and defaults to the same manager as
        // the outer layout; only its root control comes back to be placed in the tree.
        if (_stricmp(root.name(), "Window") == 0) return inner.ParseWindow(root);
        return inner.ParseElement(root);
    }

    // Built-in controls come first, then the callback, then the factory. Null means that none of
    // them knows the name, which ParseElement reports.
    CControlUI* Create(const char* name) {
        if (CControlUI* control = CreateBuiltIn(name)) return control;
        std::wstring wide = Utf8ToWide(name);
        if (m_callback) {
            if (CControlUI* control = m_callback->CreateControl(wide.c_str())) return control;
        }
        return CControlFactory::GetInstance()->CreateControl(wide.c_str());
    }

    IDialogBuilderCallback* m_callback;
    CPaintManagerUI* m_manager;
    int m_depth;
    int m_nesting;  // elements open above the one being built
};

}  // namespace

CControlUI* CDialogBuilder::Create(LPCTSTR xml, LPCTSTR, IDialogBuilderCallback* pCallback,
                                   CPaintManagerUI* pManager, CControlUI* pParent) {
    pugi::xml_document doc;
    if (!LoadLayout(xml, doc)) return nullptr;
    CSkinFileScope scope(LayoutName(xml).c_str());
    pugi::xml_node root = doc.document_element();
    Builder builder(pCallback, pManager, 0);
    // Stays null when pParent is no container; the tree is then returned without being added
    // anywhere.
    auto* parent = pParent ? static_cast<CContainerUI*>(pParent->GetInterface(L"Container")) : nullptr;
    CControlUI* result =
        _stricmp(root.name(), "Window") == 0 ? builder.ParseWindow(root) : builder.ParseElement(root);
    if (!result) {
        DuiTrace(L"layout %s holds no control", xml);
        return nullptr;
    }
    // Option groups of this layout stay among its own controls, however often it is built into a window.
    result->SetLayoutRoot();
    // The tree is attached only when it is complete and marked as a layout root. The same pointer
    // is returned whether or not it was added.
    if (parent) parent->Add(result);
    return result;
}

}  // namespace DuiLib
