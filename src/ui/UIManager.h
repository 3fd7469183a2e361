#pragma once
// CPaintManagerUI: owns one window's control tree and everything shared by its controls: the name
// table, focus, capture and hover, control timers, notification listeners, option groups, fonts,
// images and the DPI. It runs attached to a window, or detached (no window) so that tests can inject
// messages with MessageHandler, tick timers with FireTimer and read notifications.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ui/UIDPI.h"
#include "ui/UIDefine.h"
#include "base/DuiString.h"

namespace DuiLib {

class CControlUI;
struct TImageInfo;
class CImageCache;

// Resource types; only plain files are supported.
enum { UILIB_FILE = 1 };

struct TFontInfo {
    HFONT hFont = nullptr;
    CDuiString sFontName;
    int iSize = 0;  // skin units (pixels at 96 DPI)
    bool bBold = false;
    bool bUnderline = false;
    bool bItalic = false;
    TEXTMETRICW tm = {};
};

class CPaintManagerUI {
public:
    CPaintManagerUI();
    ~CPaintManagerUI();
    CPaintManagerUI(const CPaintManagerUI&) = delete;
    CPaintManagerUI& operator=(const CPaintManagerUI&) = delete;

    // A null window runs the manager detached.
    void Init(HWND hWnd, LPCTSTR pstrName = nullptr);
    HWND GetPaintWindow() const { return m_hWndPaint; }
    CDuiString GetName() const { return m_sName; }

    // Process-wide resources.
    static void SetInstance(HINSTANCE hInst);
    static HINSTANCE GetInstance();
    static CDuiString GetInstancePath();  // program folder, ending in a backslash
    static void SetResourcePath(LPCTSTR pStrPath);
    static const CDuiString& GetResourcePath();
    static void SetResourceType(int nType);
    static int GetResourceType();
    static int MessageLoop();  // until WM_QUIT; returns its exit code

    // The tree.
    bool AttachDialog(CControlUI* pControl);  // takes ownership of the root
    bool InitControls(CControlUI* pControl, CControlUI* pParent = nullptr);
    void ReapObjects(CControlUI* pControl);  // forget every reference to a control that goes away
    CControlUI* GetRoot() const { return m_pRoot; }
    CControlUI* FindControl(LPCTSTR pstrName) const;  // case-sensitive; null when missing
    CControlUI* FindControl(POINT pt) const;          // topmost visible, enabled, mouse-enabled
    CControlUI* FindSubControlByName(CControlUI* pParent, LPCTSTR pstrName) const;
    void NameChanged(CControlUI* pControl, const CDuiString& oldName);

    // Layout and painting.
    SIZE GetInitSize() const;
    void SetInitSize(int cx, int cy) { m_szInitWindowSize = SIZE{cx, cy}; }
    SIZE GetClientSize() const;
    RECT GetCaptionRect() const;
    void SetCaptionRect(RECT rcCaption) { m_rcCaption = rcCaption; }
    void NeedUpdate() { m_bUpdateNeeded = true; }
    bool IsUpdateNeeded() const { return m_bUpdateNeeded; }
    void UpdateLayout();  // lays out the root now; the first layout sends "windowinit"
    void Invalidate();
    void Invalidate(const RECT& rcItem);
    // Between these, invalidated areas are gathered and handed to the window as one region when the
    // outermost batch ends: one call to the window system in place of one a rectangle.
    void BeginInvalidateBatch();
    void EndInvalidateBatch();
    RECT GetInvalidRect() const { return m_rcInvalid; }  // detached: union of invalidated areas
    void ClearInvalidRect() { m_rcInvalid = RECT{0, 0, 0, 0}; }
    void Paint(HDC hDC, const RECT& rcPaint);  // the tree over one DC

    // Notifications: synchronous, every listener in order.
    bool AddNotifier(INotifyUI* pControl);
    bool RemoveNotifier(INotifyUI* pControl);
    void SendNotify(TNotifyUI& Msg);
    void SendNotify(CControlUI* pControl, LPCTSTR pstrMessage, WPARAM wParam = 0, LPARAM lParam = 0);
    bool AddMessageFilter(IMessageFilterUI* pFilter);
    bool RemoveMessageFilter(IMessageFilterUI* pFilter);

    // Focus, capture, hover.
    CControlUI* GetFocus() const { return m_pFocus; }
    void SetFocus(CControlUI* pControl);
    CControlUI* GetEventClick() const { return m_pEventClick; }  // the control holding the press
    CControlUI* GetEventHover() const { return m_pEventHover; }
    bool IsCaptured() const { return m_pEventClick != nullptr; }

    // Control timers. SetTimer and KillTimer may be called from any thread: off the UI thread the request
    // is posted (see Post) for the control and applied on the UI thread, and dropped if the control has
    // left this manager by then (or never had an id in it, see GetPostTarget).
    bool SetTimer(CControlUI* pControl, UINT nTimerID, UINT uElapse);
    bool KillTimer(CControlUI* pControl, UINT nTimerID);
    void KillTimer(CControlUI* pControl);
    void RemoveAllTimers();
    bool IsTimerArmed(CControlUI* pControl, UINT nTimerID) const;
    bool FireTimer(CControlUI* pControl, UINT nTimerID);  // test hook: one expiry now
    static const UINT_PTR kFirstTimerId = 0x6000;         // far above the program's own window timers
    static const UINT_PTR kTimerIdCount = 0x8000;         // ids from kFirstTimerId on that the library uses

    // Closures for the UI thread. A target is taken on the UI thread and is a plain value that any thread
    // may keep: this manager, the window it paints when the target is taken, and for a control target the
    // control's id, handed out while the control belongs to this manager and forgotten when it leaves.
    // Post may be called from any thread; the closure runs on the UI thread, closures of one manager in
    // the order they were posted, only if the manager, that window and the control are all still there,
    // and is dropped unrun otherwise. A control target's closure may use the control: it runs only while
    // the control belongs to this manager. Attached, each post wakes the window with PostWakeMessage
    // (it carries nothing); detached, nothing wakes and the queue runs when RunPosted is called.
    struct TPostTarget {
        UINT64 manager = 0;
        UINT64 control = 0;  // 0: the window itself
        HWND window = nullptr;
    };
    TPostTarget GetPostTarget() const;
    TPostTarget GetPostTarget(CControlUI* pControl);  // an empty target (posts fail) for a stranger
    static bool Post(const TPostTarget& target, std::function<void()> task);  // false: dropped at once
    void RunPosted();  // UI thread: runs what is queued now, dropping what lost its target

    // Option groups.
    bool AddOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl);
    const std::vector<CControlUI*>* GetOptionGroup(LPCTSTR pStrGroupName) const;
    void RemoveOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl);

    // Default attributes by element name (from <Default> of a layout).
    void AddDefaultAttributeList(LPCTSTR pStrControlName, LPCTSTR pStrControlAttrList);
    LPCTSTR GetDefaultAttributeList(LPCTSTR pStrControlName) const;

    // DPI.
    CDPI* GetDPIObj() { return &m_dpi; }
    const CDPI* GetDPIObj() const { return &m_dpi; }
    void SetDPI(int iDPI);  // a window keeps its look: it is resized by the change of scale
    static void SetAllDPI(int iDPI);
    void ResetDPIAssets();  // fonts and image drawings again at the current scale

    // Fonts by id; shared fonts belong to every manager of the process.
    HFONT AddFont(int id, LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic,
                  bool bShared = false);
    HFONT GetFont(int id) const;  // the default font for an unknown id
    const TFontInfo* GetFontInfo(int id) const;
    bool RemoveFont(int id, bool bShared = false);
    void RemoveAllFonts(bool bShared = false);
    void SetDefaultFont(LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic,
                        bool bShared = false);
    const TFontInfo* GetDefaultFontInfo() const;

    // Images from the resource path, decoded once.
    const TImageInfo* GetImageEx(LPCTSTR bitmap);
    // A full path outside the resource path that every window may load by that very name: a picture the
    // user chose. Any other name stays confined to the skin folder. UI thread only.
    static void AllowOutsideImage(LPCTSTR fullPath);
    void RemoveAllImages();  // and every drawing kept of them
    CImageCache* GetImageCache();

    // Message entry: attached windows route their messages here; tests call it directly.
    bool MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes);
    bool IsUiThread() const { return GetCurrentThreadId() == m_uiThread; }

    static UINT PostWakeMessage();  // the registered message that wakes the UI thread for RunPosted

private:
    struct TimerInfo {
        CControlUI* pSender;
        UINT nLocalID;
        UINT_PTR uWinTimer;
        UINT uElapse;
    };
    struct TPostedTask {
        TPostTarget target;
        std::function<void()> task;
    };
    typedef std::map<int, std::shared_ptr<TFontInfo>> FontMap;

    UINT_PTR NextFreeTimerId();
    bool ApplyTimer(CControlUI* pControl, UINT nTimerID, UINT uElapse);
    bool RemoveTimer(CControlUI* pControl, UINT nTimerID);
    void RegisterForPosts();
    void UpdatePostWindow();
    void DropPosts();
    void AssignControlIds(CControlUI* pControl);
    void ForgetControlId(CControlUI* pControl);
    bool PostForControl(CControlUI* pControl, std::function<void()> task);
    bool IsPostTargetLive(const TPostTarget& target) const;
    bool DispatchTimer(UINT_PTR uWinTimer);
    bool HandleMouse(UINT uMsg, WPARAM wParam, LPARAM lParam);
    bool HandleKey(UINT uMsg, WPARAM wParam, LPARAM lParam);
    void SendEvent(CControlUI* pControl, int type, POINT pt, WPARAM wParam = 0, LPARAM lParam = 0);
    void TrackHover(POINT pt);
    void PaintWindow();
    void EnsureOffscreen(HDC hdc, SIZE client);
    void EnsureLayout();
    std::shared_ptr<TFontInfo> MakeFont(LPCTSTR name, int size, bool bold, bool underline, bool italic);
    void RecreateFont(TFontInfo& font);

    HWND m_hWndPaint = nullptr;
    CDuiString m_sName;
    DWORD m_uiThread = 0;
    CControlUI* m_pRoot = nullptr;
    CControlUI* m_pFocus = nullptr;
    CControlUI* m_pEventHover = nullptr;
    CControlUI* m_pEventClick = nullptr;
    bool m_bUpdateNeeded = true;
    bool m_bFirstLayout = true;
    bool m_bMouseTracking = false;
    bool m_bDestroying = false;
    SIZE m_szInitWindowSize = {0, 0};
    SIZE m_szDetachedClient = {0, 0};
    RECT m_rcCaption = {0, 0, 0, 0};
    RECT m_rcInvalid = {0, 0, 0, 0};
    HRGN m_hBatchRgn = nullptr;
    int m_nBatchDepth = 0;
    POINT m_ptLastMouse = {0, 0};
    CDPI m_dpi;
    std::map<std::wstring, std::vector<CControlUI*>> m_mNameHash;
    std::map<std::wstring, std::vector<CControlUI*>> m_mOptionGroup;
    std::map<std::wstring, std::wstring> m_mDefaultAttrs;  // key: lower-case element name
    std::vector<INotifyUI*> m_aNotifiers;
    int m_nNotifyDepth = 0;
    std::vector<IMessageFilterUI*> m_aMessageFilters;
    std::vector<TimerInfo> m_aTimers;  // UI thread only; other threads' requests arrive as posts
    UINT_PTR m_uNextTimerId = kFirstTimerId;
    // Posting. Only the UI thread writes the id maps and m_uPostSerial, always under the process's post
    // lock (UIManagerPost.cpp), because other threads look ids up there; m_aPosted is written by any
    // thread under that lock and emptied by the UI thread.
    UINT64 m_uPostSerial = 0;
    std::map<CControlUI*, UINT64> m_mControlIds;
    std::map<UINT64, CControlUI*> m_mControlsById;
    std::vector<TPostedTask> m_aPosted;
    FontMap m_mFonts;
    std::shared_ptr<TFontInfo> m_pDefaultFont;
    std::map<std::wstring, std::unique_ptr<TImageInfo>> m_mImageHash;
    std::unique_ptr<CImageCache> m_pImageCache;
    HDC m_hDcOffscreen = nullptr;
    HBITMAP m_hbmpOffscreen = nullptr;
    HGDIOBJ m_hbmpOffscreenOld = nullptr;
    SIZE m_szOffscreen = {0, 0};
};

// Gathers the invalidations of one scope into one region (see BeginInvalidateBatch).
class CInvalidateBatch {
public:
    explicit CInvalidateBatch(CPaintManagerUI* pManager) : m_pManager(pManager) {
        if (m_pManager) m_pManager->BeginInvalidateBatch();
    }
    ~CInvalidateBatch() {
        if (m_pManager) m_pManager->EndInvalidateBatch();
    }
    CInvalidateBatch(const CInvalidateBatch&) = delete;
    CInvalidateBatch& operator=(const CInvalidateBatch&) = delete;

private:
    CPaintManagerUI* m_pManager;
};

}  // namespace DuiLib
