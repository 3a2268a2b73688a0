// The program's resources as the kit finds them: the icon's images and the
// button images decoded with premultiplied alpha.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>

#include "kit/image_win.h"
#include "kit_fixture_win.h"

namespace kit {
namespace {

#pragma pack(push, 2)
struct IconGroupEntry {  // one image of an icon group resource
  BYTE width;
  BYTE height;
  BYTE colourCount;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytes;
  WORD id;
};
struct IconGroup {
  WORD reserved;
  WORD type;
  WORD count;
  IconGroupEntry entries[1];
};
#pragma pack(pop)

using Resources = KitTest;  // decoding needs the kit's COM

TEST_F(Resources, TheIconHasImagesOf16To48PixelsIn32BitColour) {
  const HMODULE module = GetModuleHandleW(nullptr);
  const HRSRC resource = FindResourceW(module, L"myIcon", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  ASSERT_NE(resource, nullptr);
  const auto* group = static_cast<const IconGroup*>(LockResource(LoadResource(module, resource)));
  ASSERT_NE(group, nullptr);
  std::set<int> sizes;
  for (WORD i = 0; i < group->count; ++i) {
    const IconGroupEntry& entry = group->entries[i];
    SCOPED_TRACE(entry.width);
    EXPECT_EQ(entry.bitCount, 32);
    EXPECT_EQ(entry.width, entry.height);
    sizes.insert(entry.width);
  }
  EXPECT_EQ(sizes, (std::set<int>{16, 24, 32, 48}));
}

TEST_F(Resources, ButtonImagesDecodeTo24PixelsWithPremultipliedAlpha) {
  for (const char* name : {"img24OK", "img24Cancel"}) {
    SCOPED_TRACE(name);
    const Bitmap image = loadPngResource(name);
    ASSERT_TRUE(image.handle);
    EXPECT_EQ(image.width, 24);
    EXPECT_EQ(image.height, 24);
    DIBSECTION dib{};
    ASSERT_EQ(GetObjectW(image.handle.get(), sizeof dib, &dib), static_cast<int>(sizeof dib));
    ASSERT_EQ(dib.dsBm.bmBitsPixel, 32);
    const auto* pixels = static_cast<const BYTE*>(dib.dsBm.bmBits);
    bool transparent = false;
    bool opaque = false;
    for (int i = 0; i < 24 * 24; ++i) {
      const BYTE* p = pixels + 4 * i;  // B, G, R, A
      EXPECT_LE(p[0], p[3]);
      EXPECT_LE(p[1], p[3]);
      EXPECT_LE(p[2], p[3]);
      transparent |= p[3] == 0;
      opaque |= p[3] == 255;
    }
    EXPECT_TRUE(transparent);  // the corners
    EXPECT_TRUE(opaque);       // the disc
  }
}

TEST_F(Resources, AnImageThatIsNoResourceGivesNoBitmap) {
  EXPECT_FALSE(loadPngResource("imgNone").handle);
  EXPECT_FALSE(loadPngResource("myIcon").handle);  // there, but no PNG
}

}  // namespace
}  // namespace kit
