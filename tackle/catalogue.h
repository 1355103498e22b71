// The fixed catalogue of rods, drawers, lures and colours.
#pragma once

#include <array>
#include <string_view>

struct Lure {
  std::string_view name;
  int snagClass;
};

struct Drawer {
  std::string_view longName;
  std::string_view title;
  int lureCount;
  int colourCount;
  int price;
};

constexpr int kRodCount = 6;
// One past the last rod, so the rod box can use it as the seventh row of its list.
constexpr int kNoRod = 7;
constexpr int kDrawerCount = 6;

std::string_view RodText(int rod);                          // 1..6
const Drawer& DrawerInfo(int drawer);                       // 1..6
const Lure& LureInfo(int drawer, int lure);                 // 1..lureCount
std::string_view DrawerColourName(int drawer, int colour);  // "" past the drawer's list
std::string_view ColourCatalogueName(int index);            // 0..51

// ShowColourList calls this before it reads gs.drawerColours and gs.drawerColourCount, so
// gs.currentDrawer must be chosen by then.
void BuildDrawerColours();
void RefreshBaitNames();
void ComputeSnagClass();
