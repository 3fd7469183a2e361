#pragma once
// The names of the mouse's shoot editor: its layout, its controls, its gun files and the keys of those
// files. The panel binds by them, the main window routes the clicks by them, and the tests check the
// layout and the files against them.
#include "panels/ControlBinder.h"

namespace ShootPanelNames {
inline constexpr wchar_t LayoutFile[] = L"XML\\CustomControlXML\\ShootControl.xml";
inline constexpr wchar_t Class[] = L"ShootControl";            // the layout element and interface
inline constexpr wchar_t FactoryClass[] = L"CShootControlUI";  // the control factory's name
inline constexpr wchar_t LayoutElement[] = L"ShootKeySetControlUI";
inline constexpr wchar_t Instance[] = L"ShootControlItem";  // on the mouse page

// Gun options 0-3 and bullet options 0-29: these prefixes and the number.
inline constexpr wchar_t GunOptionPrefix[] = L"shoot_gun_op_";
inline constexpr wchar_t BulletOptionPrefix[] = L"bullet_op_";
inline constexpr int GunCount = 4;
inline constexpr int BulletCount = 30;

inline constexpr wchar_t ImportButton[] = L"shootdate_import_btn";
inline constexpr wchar_t ExportButton[] = L"shootdate_export_btn";
inline constexpr wchar_t SaveButton[] = L"shootdate_save_btn";
inline constexpr wchar_t ResetButton[] = L"shootdate_reset_btn";
inline constexpr wchar_t ImageSwitch[] = L"shoot_image_display_switch";  // one page per gun
inline constexpr wchar_t BulletEditLayout[] = L"bullet_edit_layout";
inline constexpr wchar_t BulletIndexLabel[] = L"bullet_select_index";
inline constexpr wchar_t PrevBulletButton[] = L"bullet_selected_prev";
inline constexpr wchar_t NextBulletButton[] = L"bullet_selected_next";
inline constexpr wchar_t XCheck[] = L"bullet_x_check";
inline constexpr wchar_t YCheck[] = L"bullet_y_check";
inline constexpr wchar_t XEdit[] = L"bullet_x_eidt";  // spelt as the skins have always spelt it
inline constexpr wchar_t YEdit[] = L"bullet_y_eidt";
inline constexpr wchar_t DelayEdit[] = L"bullet_delay_eidt";

// The direction checks' texts, keys of the language file.
inline constexpr wchar_t MoveLeftText[] = L"mouse_move_to_left_text";
inline constexpr wchar_t MoveRightText[] = L"mouse_move_to_right_text";
inline constexpr wchar_t MoveUpText[] = L"mouse_move_to_up_text";
inline constexpr wchar_t MoveDownText[] = L"mouse_move_to_down_text";

// Every single control the layout must hold besides the numbered options.
inline constexpr const wchar_t* Singles[] = {
    ImportButton,
    ExportButton,
    SaveButton,
    ResetButton,
    ImageSwitch,
    BulletEditLayout,
    BulletIndexLabel,
    PrevBulletButton,
    NextBulletButton,
    XCheck,
    YCheck,
    XEdit,
    YEdit,
    DelayEdit,
};

// The gun files: "ShootData_" g ".Shoot" in the user folder, the same name in the default data folder.
inline constexpr wchar_t GunFilePrefix[] = L"ShootData_";
inline constexpr wchar_t GunFileSuffix[] = L".Shoot";
}  // namespace ShootPanelNames

// One gun file: "Events" holds six events per bullet, in the order of ShootEventSlot.
namespace ShootFileKeys {
inline constexpr char Events[] = "Events";
inline constexpr char Action[] = "Action";
inline constexpr char Button[] = "Button";
inline constexpr char Delay[] = "Delay";
inline constexpr char Type[] = "Type";
inline constexpr char Down[] = "down";
inline constexpr char Up[] = "up";
inline constexpr int EventsPerBullet = 6;
inline constexpr int EventCount = 180;  // 30 bullets of six events
}  // namespace ShootFileKeys
