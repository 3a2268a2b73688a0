// The program's resources as the kit finds them: the icon's images, and the
// button images as PNG-compressed icon images that load with their alpha.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string_view>
#include <vector>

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

using Resources = KitTest;

// The images of an icon group resource, each with its size, colour depth and
// bytes as stored (PNG-compressed or a DIB).
struct IconResourceImage {
  int width = 0;
  int bitCount = 0;
  std::string_view bytes;
};

std::vector<IconResourceImage> iconImages(const wchar_t* name) {
  const HMODULE module = GetModuleHandleW(nullptr);
  const HRSRC resource = FindResourceW(module, name, MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  const auto* group = resource != nullptr ? static_cast<const IconGroup*>(LockResource(LoadResource(module, resource)))
                                          : nullptr;
  std::vector<IconResourceImage> images;
  for (WORD i = 0; group != nullptr && i < group->count; ++i) {
    const IconGroupEntry& entry = group->entries[i];
    EXPECT_EQ(entry.width, entry.height);
    const HRSRC image = FindResourceW(module, MAKEINTRESOURCEW(entry.id), MAKEINTRESOURCEW(3));  // RT_ICON
    const auto* bytes =
        image != nullptr ? static_cast<const char*>(LockResource(LoadResource(module, image))) : nullptr;
    images.push_back({entry.width == 0 ? 256 : entry.width, entry.bitCount,
                      bytes != nullptr ? std::string_view(bytes, SizeofResource(module, image)) : std::string_view()});
  }
  return images;
}

bool isPng(std::string_view bytes) { return bytes.starts_with("\x89PNG\r\n\x1a\n"); }

TEST_F(Resources, TheIconHasImagesOf16To48PixelsIn32BitColour) {
  std::set<int> sizes;
  for (const IconResourceImage& image : iconImages(L"myIcon")) {
    SCOPED_TRACE(image.width);
    EXPECT_EQ(image.bitCount, 32);
    sizes.insert(image.width);
  }
  EXPECT_EQ(sizes, (std::set<int>{16, 24, 32, 48}));
}

TEST_F(Resources, ButtonImagesAre24PixelPngImagesWithAlpha) {
  for (const wchar_t* name : {L"img24OK", L"img24Cancel"}) {
    SCOPED_TRACE(rt::fromWide(name));
    const std::vector<IconResourceImage> images = iconImages(name);
    ASSERT_EQ(images.size(), 1U);
    EXPECT_EQ(images[0].width, 24);
    EXPECT_EQ(images[0].bitCount, 32);
    EXPECT_TRUE(isPng(images[0].bytes));
  }
}

// What the buttons get: the image in its own size, its alpha kept, so the
// corners stay transparent around the opaque disc.
TEST_F(Resources, ButtonImagesLoadIn24PixelsWithTheirAlpha) {
  for (const char* name : {"img24OK", "img24Cancel"}) {
    SCOPED_TRACE(name);
    const IconImage image = loadIconResource(name);
    ASSERT_TRUE(image.handle);
    EXPECT_EQ(image.width, 24);
    EXPECT_EQ(image.height, 24);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(image.handle.get(), &info));
    const UniqueGdiObject colour(info.hbmColor);
    const UniqueGdiObject mask(info.hbmMask);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = 24;
    format.bmiHeader.biHeight = -24;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<BYTE> pixels(24 * 24 * 4);
    const UniqueScreenDc screen(GetDC(nullptr));
    ASSERT_EQ(GetDIBits(screen.get(), static_cast<HBITMAP>(colour.get()), 0, 24, pixels.data(), &format,
                        DIB_RGB_COLORS),
              24);
    bool transparent = false;
    bool opaque = false;
    for (std::size_t i = 3; i < pixels.size(); i += 4) {  // B, G, R, A
      transparent |= pixels[i] == 0;
      opaque |= pixels[i] == 255;
    }
    EXPECT_TRUE(transparent);  // the corners
    EXPECT_TRUE(opaque);       // the disc
  }
}

TEST_F(Resources, AnImageThatIsNoResourceGivesNoIcon) { EXPECT_FALSE(loadIconResource("imgNone").handle); }

}  // namespace
}  // namespace kit
