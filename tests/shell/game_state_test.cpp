// The state record against the walk the save image and the restore go by: every byte of
// the record belongs to a field the walk visits, to one of the fields listed below, or to
// padding, so a field added without its place in the walk fails here.
#include "shell/game_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/game_state_image.h"

namespace {

// Converts to whatever field it initialises: a brace list of n of them compiles while n is
// at most the number of the aggregate's fields.
struct AnyField {
  template <typename T>
  operator T() const;  // NOLINT: never defined, only asked about
};

template <typename T, std::size_t... I>
constexpr bool InitialisableWith(std::index_sequence<I...>) {
  return requires {
    T{(static_cast<void>(I), AnyField{})...};
  };
}

template <typename T, std::size_t Lo = 0, std::size_t Hi = 1024>
constexpr std::size_t FieldCount() {
  if constexpr (Lo == Hi) {
    return Lo;
  } else {
    constexpr std::size_t mid = (Lo + Hi + 1) / 2;
    if constexpr (InitialisableWith<T>(std::make_index_sequence<mid>{}))
      return FieldCount<T, mid, Hi>();
    else
      return FieldCount<T, Lo, mid - 1>();
  }
}

struct FieldBytes {
  std::string name;
  std::size_t offset, size, align;
};

template <typename Field>
FieldBytes BytesOf(const GameState& state, const char* name, const Field& field) {
  const auto offset = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&field) -
                                               reinterpret_cast<const unsigned char*>(&state));
  return {name, offset, sizeof field, alignof(Field)};
}

// Fields the walk leaves out, each for its reason.
std::vector<FieldBytes> FieldsOutsideTheWalk(const GameState& state) {
  return {
      // Saved apart, in the first spare byte after the walked fields (kDisqualifiedOffset).
      BytesOf(state, "disqualified", state.disqualified),
  };
}

std::size_t AlignUp(std::size_t offset, std::size_t align) {
  return (offset + align - 1) / align * align;
}

TEST(GameStateRecord, EveryByteIsAWalkedFieldAListedOneOrPadding) {
  const GameState state;
  std::vector<FieldBytes> walked;
  VisitGameStateFields(state, [&](const char* name, const auto& field) {
    walked.push_back(BytesOf(state, name, field));
  });

  // The walk goes in the record's own order (the save image's order), each field once.
  std::set<std::string> names;
  for (std::size_t i = 0; i < walked.size(); ++i) {
    EXPECT_TRUE(names.insert(walked[i].name).second) << walked[i].name << " walked twice";
    if (i > 0) {
      EXPECT_GT(walked[i].offset, walked[i - 1].offset) << walked[i].name;
    }
  }

  std::vector<FieldBytes> fields = walked;
  for (const FieldBytes& field : FieldsOutsideTheWalk(state)) fields.push_back(field);
  EXPECT_EQ(fields.size(), FieldCount<GameState>())
      << "a field of the record is neither walked nor listed";

  std::sort(fields.begin(), fields.end(),
            [](const FieldBytes& a, const FieldBytes& b) { return a.offset < b.offset; });
  std::size_t end = 0;  // the first byte after the fields so far
  std::string before = "the record's start";
  for (const FieldBytes& field : fields) {
    ASSERT_GE(field.offset, end) << field.name << " overlaps " << before;
    EXPECT_EQ(field.offset, AlignUp(end, field.align))
        << "bytes " << end << ".." << field.offset - 1 << " between " << before << " and "
        << field.name << " are no padding: a field there is neither walked nor listed";
    end = field.offset + field.size;
    before = field.name;
  }
  EXPECT_EQ(sizeof(GameState), AlignUp(end, alignof(GameState)))
      << "bytes after " << before << " are no padding";
}

}  // namespace
