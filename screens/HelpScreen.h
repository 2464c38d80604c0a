#pragma once
#include "core/Screen.h"
#include "platform/String.h"
#include "platform/Types.h"
#include "screens/HelpPages.h"

class Canvas;
class Fonts;
class ImageLoader;
class MenuList;

// The manual, opened from the title menu: a list of five sections, each a
// short series of pages turned with the soft keys and the direction pad.
class HelpScreen : public Screen {
 public:
  // Page texts stand in this box; the page line sits under them.
  static constexpr i32 kPageLeft = 1, kPageTop = 20, kPageRight = 176, kPageBottom = 200;
  static constexpr i32 kPageLineTop = 190;

  HelpScreen();
  ~HelpScreen() override;
  void Init(GameCore* owner);

  void Enter(uintptr_t a1, uintptr_t a2) override;
  void Leave(u32 nextId) override;
  void Draw() override;
  u32 OnKey(u32 key, u32* extra) override;
  u32 OnStylus(i32, i32, u32, u32, u32*) override { return 0; }

  // 0 while the section list is shown, else the open section, 1 to 5.
  u32 section = 0;
  String sectionTitle;
  u32 page = 0;
  u32 pageCount = 0;
  MenuList* menu = nullptr;
  String pages[kHelpMaxPages];

 private:
  enum { kWhite, kBlack, kLightBlue, kShadow, kSelectedRow, kLightGrey, kRowBackground, kColourCount };

  // Loads the title and pages of the current section (none for 0).
  void OpenSection();
  void DrawSection();
  void DrawList();
  u32 SectionKey(u32 key);
  u32 ListKey(u32 key, u32* extra);
  void PlayMessageSound();

  Canvas* canvas = nullptr;
  ImageLoader* imageLoader = nullptr;
  Fonts* fonts = nullptr;
  ColourValue colours[kColourCount] = {};
};
