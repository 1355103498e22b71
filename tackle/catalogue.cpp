// The fixed tackle: six rods, six drawers with their lures, the colour names and each
// drawer's colour list. This is game content; names, order and spelling are the game's own.
#include "tackle/catalogue.h"

#include <span>

#include "shell/game_state.h"

namespace {

// Holds the fixed tackle tables and answers lookups by number, and keeps the bait fields of the
// shared state gs in step with them. Rods, drawers, lures and drawer colours are numbered from 1,
// while a drawer's colour list stores indices from 0 into one shared colour table.
// RefreshBaitNames reads the current drawer, lure, colour and rod from gs, writes the names to
// show and rebuilds the drawer's colour list on the way. ComputeSnagClass reads the same drawer
// and lure, so both need those numbers set first.
constexpr std::array<std::string_view, kRodCount> kRodTexts = {
    "Pist Grip Cast, 10 lb line, ", "Two Hand Cast, 12 lb line, ", "Pitchin Stick, 14 lb line, ",
    "Flippin Stick, 20 lb line, ",  "Spin Rod, 6 lb line, ",       "Spin Rod, 8 lb line, ",
};

// The first two numbers of a row are its lure and colour counts, and must equal the lengths of
// that drawer's tables below: 27 and 24 for drawer 1. IsLureOf and the restore's rod check trust
// these counts, not the tables.
constexpr std::array<Drawer, kDrawerCount> kDrawers = {{
    {"Crankbaits and Stickbaits", "Drawer #1: Crankbaits", 27, 24, 4},
    {"Spinnerbaits and Jigs", "Drawer #2: Spinnerbaits", 13, 21, 2},
    {"Surface baits", "Drawer #3: Surface baits", 27, 22, 3},
    {"Sub-Surface (Spoons etc.)", "Drawer #4: Sub-Surface", 16, 20, 3},
    {"Plastic Worms, Gitzits etc.", "Drawer #5: Plastic Worms", 20, 25, 1},
    {"Miscellaneous baits", "Drawer #6: Miscellaneous", 5, 18, 4},
}};

// A lure's number is its position here, counted from 1, and saved games hold that number.
// Reordering a table would therefore change the bait on a restored rod. The figure after each name
// is the lure's snag class, 0 to 4.
constexpr Lure kCrankbaits[] = {
    {"Straight Rapala", 4},       {"Rapala Shad Rap", 4},      {"Rapala Fat Rap", 4},
    {"Countdown Rapala", 4},      {"Jointed Rapala", 4},       {"Bagleys Fat Cat", 4},
    {"Bagleys Schmoo", 4},        {"Bagleys Killer B", 4},     {"Straight Rebel", 4},
    {"Jointed Rebel", 4},         {"Rebel Deep Wee-R", 4},     {"Rebel Wee-R", 4},
    {"Bill Lewis Rat-L-Trap", 3}, {"Bill Lewis Pro-Trap", 3},  {"Cordell Big O", 4},
    {"Cordell Wally Diver", 4},   {"Storm Suspend Wart", 4},   {"Storm Wiggle Wart", 4},
    {"Bomber Long A", 4},         {"Manns Deep Pig", 4},       {"Cordell Rattlin Spot", 3},
    {"Ripplin Redfin", 4},        {"Luhr Jensen Hot Shot", 4}, {"Lindy Shadling", 4},
    {"Bill Norman Little N", 4},  {"Bomber Model A", 4},       {"Poes Super Cedar", 4},
};

constexpr Lure kSpinnerbaits[] = {
    {"Spin Bait Sgl Sil Blade", 1},
    {"Spin Bait Dbl Sil Blade", 1},
    {"Spin Bait Sgl Cop Blade", 1},
    {"Spin Bait Dbl Cop Blade", 1},
    {"Spin Bait Sgl Gold Blade", 1},
    {"Spin Bait Dbl Gold Blade", 1},
    {"Spin Bait Sgl Will Leaf", 1},
    {"Spin Bait Dbl Will Leaf", 1},
    {"Stanley Jig", 0},
    {"Spinner Jig", 1},
    {"Foxee Jig", 2},
    {"Beetle Spin", 2},
    {"Lil Fishie", 2},
};

constexpr Lure kSurfaceBaits[] = {
    {"Rebel Pop-R", 4},
    {"Rebel Drop Pop-R", 4},
    {"Arbogast Jitterbug", 4},
    {"Arbogast Hula Popper", 4},
    {"Arbogast Jitter Stik", 4},
    {"Heddon Zara Spook", 4},
    {"Heddon Zara Pup", 4},
    {"Heddon Torpedo", 3},
    {"Heddon Lucky 13", 4},
    {"Heddon Sputter Buzz", 3},
    {"Timber Spin", 0},
    {"Timber Buzz", 0},
    {"Weed Walker", 0},
    {"Double Buzzer", 2},
    {"Weedless Spoon w/Pork", 0},
    {"Uncle Bucks Buzzer", 0},
    {"Ozark WoodChopper", 4},
    {"Ozark WoodWalker", 4},
    {"Ozark WoodPopper", 4},
    {"Smithwick Devils Horse", 4},
    {"Hubs Chub", 4},
    {"Burke Snakebait", 1},
    {"Whopper Stopper Throbber", 4},
    {"Harrison Hoge Super Frog", 0},
    {"Snagproof Frog", 0},
    {"Snagless Sally", 0},
    {"Meadow Mouse", 4},
};

// "Little Cleo Spoon " keeps its trailing blank: it is the lure's name as the game shows it.
constexpr Lure kSubSurface[] = {
    {"Daredevle Spoon", 3},  {"Little Cleo Spoon ", 3}, {"Hopkins Spoon", 3},
    {"Rooster Tail", 3},     {"Vibric Rooster", 3},     {"Johnson Sprite", 3},
    {"Kast Master", 3},      {"Krocodile Spoon", 3},    {"Red Eye Spoon", 3},
    {"Mepps Cyclops", 3},    {"Mepps Comet", 3},        {"Mepps Aglia", 3},
    {"Mepps Black Fury", 3}, {"Panther Martin", 3},     {"Manns Little George", 3},
    {"Silver Buddy", 3},
};

constexpr Lure kPlastics[] = {
    {"Culprit Worm", 0},
    {"Manns Jelly Worm", 0},
    {"Kangaroo Worm", 0},
    {"Manns Augertail", 0},
    {"Manns Mannipulator", 0},
    {"Culprit Paddle Tail", 0},
    {"Mister Twister Phenom", 0},
    {"Gator Tail", 0},
    {"Squirmin Lizard", 0},
    {"Squirmin Worm", 0},
    {"Sidewinder Worm", 0},
    {"Lazer Tail Worm", 0},
    {"Mean Dude", 0},
    {"Fat Gitzit", 2},
    {"Grub", 2},
    {"Flippin Craw", 0},
    {"Mr. Mean", 1},
    {"Stump Jumper", 1},
    {"Triple Ripple Grub", 2},
    {"Plastic Crawfish", 1},
};

constexpr Lure kMiscellaneous[] = {
    {"Shoestrings Tornado", 1}, {"Dances Craw", 0}, {"Dances Eel", 3}, {"The Rat", 0},
    {"Grass Frog", 0},
};

// Entry k belongs to drawer k + 1, in the same order as kDrawers. The spans bring their own
// lengths, so a wrong count in kDrawers does not show up here.
constexpr std::array<std::span<const Lure>, kDrawerCount> kDrawerLures = {
    kCrankbaits, kSpinnerbaits, kSurfaceBaits, kSubSurface, kPlastics, kMiscellaneous,
};

// The colour lists below point into this table by index from 0, so a name inserted in the middle
// shifts every later colour. Add new names at the end and raise the 52.
constexpr std::array<std::string_view, 52> kColourCatalogue = {
    "Black",
    "Black/Yellow",
    "Black/White",
    "Black/Chart",
    "Black Firetail",
    "Black/Blue",
    "Black/Gold",
    "Black/Silver",
    "Blue",
    "Blue Firetail",
    "Metallic Blue",
    "White",
    "Bone",
    "Yellow",
    "Chartreuse",
    "Chartreuse/Blu",
    "Chartreuse/Wht",
    "Chartreuse/Org",
    "Chart. Flake",
    "Chart./Pepper",
    "Green",
    "Lime Green",
    "Green/White",
    "Frog",
    "Baby Bass",
    "Red",
    "Red Shad",
    "Red Metallic",
    "Red/White",
    "Red/Brown",
    "Orange",
    "Brown",
    "Motor Oil",
    "Brown/Orange",
    "Crawdad",
    "Tequila Sunrise",
    "Moccasin",
    "Clear Metallic",
    "Salt & Pepper",
    "Purple",
    "Purple Firetail",
    "Purple/White",
    "Chrome",
    "Chrome/Blue",
    "Chrome/Black",
    "Silver",
    "Shad",
    "Tennessee Shad",
    "Smokey Joe",
    "Gold",
    "Copper",
    "Tiger",
};

// Each drawer's colours as indices into the colour catalogue; position k is colour number k.
constexpr int kCrankbaitColours[] = {1,  2,  3,  5,  6,  11, 12, 14, 17, 22, 23, 24,
                                     28, 33, 34, 37, 42, 43, 44, 46, 47, 48, 49, 51};
constexpr int kSpinnerbaitColours[] = {0,  1,  2,  3,  5,  8,  11, 13, 14, 15, 16,
                                       17, 20, 21, 22, 28, 31, 33, 39, 45, 49};
constexpr int kSurfaceColours[] = {0,  1,  2,  3,  11, 12, 13, 14, 16, 17, 23,
                                   24, 28, 33, 34, 37, 42, 43, 44, 46, 47, 51};
constexpr int kSubSurfaceColours[] = {0,  1,  2,  3,  11, 13, 14, 15, 21, 23,
                                      25, 28, 30, 33, 34, 39, 42, 44, 49, 50};
// With 25 entries this is the longest list, and it reaches the top of the colour ranges in
// state_ranges.cpp. A 26th colour needs those rows raised too, or the restore refuses a rod that
// carries it.
constexpr int kPlasticColours[] = {0,  2,  3,  4,  5,  8,  9,  10, 11, 14, 18, 19, 20,
                                   25, 26, 27, 32, 34, 35, 36, 38, 39, 40, 41, 46};
constexpr int kMiscellaneousColours[] = {0,  1,  2,  8,  11, 13, 14, 15, 16,
                                         21, 34, 39, 42, 44, 46, 48, 49, 50};

constexpr std::array<std::span<const int>, kDrawerCount> kDrawerColourLists = {
    kCrankbaitColours,  kSpinnerbaitColours, kSurfaceColours,
    kSubSurfaceColours, kPlasticColours,     kMiscellaneousColours,
};

// Lies inside the 0..4 that the restore accepts for snagClass.
constexpr int kSnagClassUnknown = 2;
constexpr int kBaitNameLength = 25;

bool IsDrawer(int drawer) {
  return drawer >= 1 && drawer <= kDrawerCount;
}

// The drawer is tested first because DrawerInfo throws for a number outside 1..6.
bool IsLureOf(int drawer, int lure) {
  return IsDrawer(drawer) && lure >= 1 && lure <= DrawerInfo(drawer).lureCount;
}

// A 0 wraps to the largest std::size_t, so a lookup through at() throws instead of reading in
// front of its table.
std::size_t Index(int oneBased) {
  return static_cast<std::size_t>(oneBased - 1);
}

}  // namespace

std::string_view RodText(int rod) {
  return kRodTexts.at(Index(rod));
}

const Drawer& DrawerInfo(int drawer) {
  return kDrawers.at(Index(drawer));
}

// The drawer is checked by at(), but the lure index is not. Callers must make sure the lure
// belongs to the drawer, as IsLureOf does.
const Lure& LureInfo(int drawer, int lure) {
  return kDrawerLures.at(Index(drawer))[Index(lure)];
}

// Goes through two tables: drawer 2, colour 6 reads list position 5, which holds 8, and catalogue
// entry 8 is "Blue". A drawer or colour out of range gives an empty name instead of an exception.
std::string_view DrawerColourName(int drawer, int colour) {
  if (!IsDrawer(drawer)) return {};
  const std::span<const int> list = kDrawerColourLists[Index(drawer)];
  if (colour < 1 || colour > static_cast<int>(list.size())) return {};
  return kColourCatalogue.at(static_cast<std::size_t>(list[Index(colour)]));
}

// Takes the catalogue's own index, 0 to 51, not a drawer's colour number; anything else throws.
std::string_view ColourCatalogueName(int index) {
  return kColourCatalogue.at(static_cast<std::size_t>(index));
}

void BuildDrawerColours() {
  // Drawers differ in length, so without this a change from drawer 5 (25 colours) to drawer 6 (18)
  // would leave seven old names at the end.
  for (auto& entry : gs.drawerColours) entry.clear();
  // Any other drawer value leaves the list empty and the count as it was.
  if (!IsDrawer(gs.currentDrawer)) return;
  const int count = DrawerInfo(gs.currentDrawer).colourCount;
  gs.drawerColourCount = static_cast<std::int16_t>(count);
  for (int k = 1; k <= count; ++k) gs.drawerColours[k] = DrawerColourName(gs.currentDrawer, k);
}

void RefreshBaitNames() {
  if (gs.currentDrawer == 0) {
    // The rods' bait names and the colour list stay as they are.
    gs.lureName = "No Bait";
    gs.colourName = "None";
    // The lure number is zeroed but currentColour keeps its value.
    gs.currentLure = 0;
    return;
  }
  // A lure number outside the drawer leaves the previous lureName standing, and that name is then
  // also copied to the selected rod below.
  if (IsLureOf(gs.currentDrawer, gs.currentLure))
    gs.lureName = LureInfo(gs.currentDrawer, gs.currentLure).name;
  // Rod 7 means no rod in hand, so no rod's bait name is changed then.
  if (gs.selectedRod >= 1 && gs.selectedRod <= kRodCount) {
    gs.rodBaitNames[gs.selectedRod] = std::string_view(gs.lureName).substr(0, kBaitNameLength);
  }
  // Must come before the colour lookup, which reads the list built here. A colour beyond the
  // drawer's count then finds a cleared entry and gives an empty colourName.
  BuildDrawerColours();
  if (gs.currentColour >= 1 && gs.currentColour <= gs.drawerColours.size()) {
    gs.colourName = gs.drawerColours[gs.currentColour].str();
  }
}

// Drawer 3, lure 11 ("Timber Spin") gives 0. With no bait, drawer 0 fails IsLureOf and the class
// becomes 2.
void ComputeSnagClass() {
  const bool known = IsLureOf(gs.currentDrawer, gs.currentLure);
  gs.snagClass = static_cast<std::int16_t>(
      known ? LureInfo(gs.currentDrawer, gs.currentLure).snagClass : kSnagClassUnknown);
}
