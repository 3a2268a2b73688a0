#include "kit/image_win.h"

#include <wincodec.h>

#include "kit/session_win.h"
#include "runtime/wintext.h"

namespace kit {

Bitmap loadPngResource(std::string_view name) {
  const HMODULE module = GetModuleHandleW(nullptr);
  const HRSRC resource = FindResourceW(module, rt::toWide(name).c_str(), L"PNG");
  const HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
  auto* data = static_cast<BYTE*>(loaded != nullptr ? LockResource(loaded) : nullptr);
  if (data == nullptr) return {};

  startOle();
  rt::ComPtr<IWICImagingFactory> factory;
  rt::ComPtr<IWICStream> stream;
  rt::ComPtr<IWICBitmapDecoder> decoder;
  rt::ComPtr<IWICBitmapFrameDecode> frame;
  rt::ComPtr<IWICBitmapSource> pixels;
  UINT width = 0;
  UINT height = 0;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              reinterpret_cast<void**>(factory.put()))) ||
      FAILED(factory->CreateStream(stream.put())) ||
      FAILED(stream->InitializeFromMemory(data, SizeofResource(module, resource))) ||
      FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                              decoder.put())) ||
      FAILED(decoder->GetFrame(0, frame.put())) ||
      FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppPBGRA, frame.get(), pixels.put())) ||
      FAILED(pixels->GetSize(&width, &height)) || width == 0 || height == 0)
    return {};

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = static_cast<LONG>(width);
  info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down, as WIC copies the rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  Bitmap bitmap{UniqueGdiObject(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)),
                static_cast<int>(width), static_cast<int>(height)};
  const UINT stride = width * 4;
  if (!bitmap.handle || FAILED(pixels->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits))))
    return {};
  return bitmap;
}

}  // namespace kit
