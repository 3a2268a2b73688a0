/*
 * Gives runtime values access to automation objects through late binding. CREATEOBJECT turns a
 * ProgID into a class ID, creates the object's IDispatch and wraps it in an AutomationObject held
 * by an Object value. callMethod, getProperty and setProperty all go through invoke. invoke looks
 * up the member's DISPID, converts the arguments to VARIANTs in reverse order, calls Invoke, and
 * converts the result back through valueOf. Every failure becomes a fatal NoObject runtime error
 * of the kit subsystem, carrying the HRESULT and the arguments.
 */
#include "kit/automation.h"

#include <windows.h>
#include <oleauto.h>

#include <cstdint>
#include <memory>
#include <string>

#include "kit/errorhandler.h"
#include "kit/session_win.h"
#include "runtime/errors.h"
#include "runtime/winhandle.h"
#include "runtime/wintext.h"

namespace kit {

namespace {

constexpr std::string_view kCreateObject = "CREATEOBJECT";

// What a value of kind Object holds for an automation object.
struct AutomationObject final : rt::Object {
  explicit AutomationObject(rt::ComPtr<IDispatch> d) : dispatch(std::move(d)) {}
  rt::ComPtr<IDispatch> dispatch;
};

// operation is the member name, or CREATEOBJECT. A non-empty description, such as the one from an
// automation exception, replaces the error's standard text. raiseFatal makes this function never
// return.
[[noreturn]] void objectError(std::string_view operation, HRESULT hr, std::vector<rt::Value> args,
                              std::string description = {}) {
  rt::RuntimeError e = rt::makeError(rt::GenCode::NoObject, 0, operation);
  e.subsystem = std::string(kKitSubsystem);
  if (!description.empty()) e.description = std::move(description);
  // Failure HRESULTs have the top bit set, so the stored OS code is negative.
  e.osCode = static_cast<int>(hr);
  e.args = std::move(args);
  rt::raiseFatal(std::move(e));
}

rt::Value objectValue(rt::ComPtr<IDispatch> dispatch) {
  return rt::Value::object(std::make_shared<AutomationObject>(std::move(dispatch)));
}

// Any value that is not an Object holding an AutomationObject fails with E_POINTER, naming the
// value. The pointer returned is borrowed and stays valid only while `object` holds it.
IDispatch* dispatchOf(const rt::Value& object, std::string_view member) {
  const auto* held = object.kind() == rt::Kind::Object ? dynamic_cast<const AutomationObject*>(object.object().get())
                                                       : nullptr;
  if (held == nullptr) objectError(member, E_POINTER, {object});
  return held->dispatch.get();
}

// The arguments of one call, in the reverse order IDispatch takes them,
// cleared when the call is over (also when filling them fails part way).
class Arguments {
 public:
  // VariantInit puts every slot in the VT_EMPTY state, so the destructor can clear slots that a
  // failed fill never reached.
  explicit Arguments(std::size_t count) : variants_(count) {
    for (VARIANT& v : variants_) VariantInit(&v);
  }
  ~Arguments() {
    for (VARIANT& v : variants_) VariantClear(&v);
  }
  Arguments(const Arguments&) = delete;
  Arguments& operator=(const Arguments&) = delete;

  VARIANT* data() { return variants_.empty() ? nullptr : variants_.data(); }
  UINT count() const { return static_cast<UINT>(variants_.size()); }

  void fill(std::string_view member, const std::vector<rt::Value>& args) {
    // IDispatch takes arguments last-first. With three arguments, args[0] goes to slot 2 and
    // args[2] goes to slot 0.
    for (std::size_t i = 0; i < args.size(); ++i) fill(variants_[args.size() - 1 - i], member, args[i], args);
  }

 private:
  static void fill(VARIANT& v, std::string_view member, const rt::Value& value, const std::vector<rt::Value>& all) {
    switch (value.kind()) {
      case rt::Kind::Absent:  // an argument left out
        // VT_ERROR with DISP_E_PARAMNOTFOUND is the automation convention for an omitted optional
        // argument.
        v.vt = VT_ERROR;
        v.scode = DISP_E_PARAMNOTFOUND;
        return;
      case rt::Kind::Text: {
        const std::wstring wide = rt::toWide(value.text());
        // The length-counted copy keeps embedded NULs. vt is set only after the allocation
        // succeeds, so a failed allocation leaves a VT_EMPTY slot to clear.
        v.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
        if (v.bstrVal == nullptr) objectError(member, E_OUTOFMEMORY, all);
        v.vt = VT_BSTR;
        return;
      }
      case rt::Kind::Number:
        // Integers that fit in 32 bits go as VT_I4; for example 5 becomes VT_I4 5. Larger integers
        // such as 3000000000, and fractions such as 2.5, go as VT_R8.
        if (value.isInteger() && value.integerValue() >= INT32_MIN && value.integerValue() <= INT32_MAX) {
          v.vt = VT_I4;
          v.lVal = static_cast<LONG>(value.integerValue());
        } else {
          v.vt = VT_R8;
          v.dblVal = value.numberValue();
        }
        return;
      case rt::Kind::Logical:
        v.vt = VT_BOOL;
        v.boolVal = value.logical() ? VARIANT_TRUE : VARIANT_FALSE;
        return;
      case rt::Kind::Object: {
        IDispatch* dispatch = dispatchOf(value, member);
        dispatch->AddRef();  // VariantClear releases it
        v.vt = VT_DISPATCH;
        v.pdispVal = dispatch;
        return;
      }
      case rt::Kind::Date:
      case rt::Kind::Timestamp:
      case rt::Kind::List:
      case rt::Kind::CodeBlock:
        break;  // no automation type is asked for these here
    }
    // Only the kinds that break out of the switch reach here; they raise the argument error with
    // the member name and every argument.
    rt::raiseArgumentError(member, all);
  }

  std::vector<VARIANT> variants_;
};

rt::Value valueOf(VARIANT& result, std::string_view member) {
  switch (result.vt) {
    case VT_EMPTY:
    case VT_NULL:
      // An empty or null result becomes the absent value.
      return {};
    case VT_BSTR:
      return rt::Value::text(rt::fromWide(std::wstring_view(result.bstrVal, SysStringLen(result.bstrVal))));
    case VT_BOOL:
      return rt::Value::logical(result.boolVal != VARIANT_FALSE);
    case VT_DISPATCH: {
      if (result.pdispVal == nullptr) return {};
      rt::ComPtr<IDispatch> dispatch(result.pdispVal);
      result.vt = VT_EMPTY;  // the reference moves to the owner
      return objectValue(std::move(dispatch));
    }
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_INT:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UINT: {
      rt::UniqueVariant whole;
      // Each of these integer types is widened to VT_I8, so a single llVal read covers them all.
      // VT_UI8 is not among them and arrives as text.
      const HRESULT hr = VariantChangeType(whole.put(), &result, 0, VT_I8);
      if (FAILED(hr)) objectError(member, hr, {});
      return rt::Value::integer(whole.get().llVal);
    }
    default: {
      // Fractions, currency, dates and the rest arrive as their text.
      rt::UniqueVariant text;
      const HRESULT hr = VariantChangeType(text.put(), &result, 0, VT_BSTR);
      if (FAILED(hr)) objectError(member, hr, {});
      // After conversion the VARIANT is a BSTR, so this recursion ends in the VT_BSTR case.
      return valueOf(*text.addressOf(), member);
    }
  }
}

rt::Value invoke(const rt::Value& object, std::string_view member, WORD flags, const std::vector<rt::Value>& args) {
  IDispatch* dispatch = dispatchOf(object, member);
  std::wstring name = rt::toWide(member);
  LPOLESTR names[] = {name.data()};
  DISPID id = DISPID_UNKNOWN;
  // The name is resolved first, so an unknown member fails here before any argument is converted.
  HRESULT hr = dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) objectError(member, hr, args);

  Arguments arguments(args.size());
  arguments.fill(member, args);
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{arguments.data(), nullptr, arguments.count(), 0};
  // A property put needs exactly one named argument, DISPID_PROPERTYPUT. Only setProperty passes
  // this flag alone; callMethod's combined flags never match it.
  if (flags == DISPATCH_PROPERTYPUT) {
    params.rgdispidNamedArgs = &named;
    params.cNamedArgs = 1;
  }
  rt::UniqueVariant result;
  EXCEPINFO exception{};
  hr = dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result.put(), &exception, nullptr);
  // Some servers fill EXCEPINFO lazily, so the deferred fill-in must run before its strings or
  // scode are read.
  if (hr == DISP_E_EXCEPTION && exception.pfnDeferredFillIn != nullptr) exception.pfnDeferredFillIn(&exception);
  // The exception's strings are taken into owners whether or not the call failed. Only the
  // description is used, as the error's text.
  const rt::UniqueBstr source(exception.bstrSource);
  const rt::UniqueBstr description(exception.bstrDescription);
  const rt::UniqueBstr helpFile(exception.bstrHelpFile);
  if (FAILED(hr)) {
    // The server's own scode, when it set one, replaces the generic DISP_E_EXCEPTION as the
    // reported OS code.
    if (hr == DISP_E_EXCEPTION && exception.scode != S_OK) hr = exception.scode;
    objectError(member, hr, args, description ? rt::fromWide(description.get()) : std::string());
  }
  return valueOf(*result.addressOf(), member);
}

}  // namespace

rt::Value CREATEOBJECT(std::string_view progId) {
  startOle();
  const std::vector<rt::Value> args{rt::Value::text(std::string(progId))};
  CLSID classId{};
  HRESULT hr = CLSIDFromProgID(rt::toWide(progId).c_str(), &classId);
  if (FAILED(hr)) objectError(kCreateObject, hr, args);
  rt::ComPtr<IDispatch> dispatch;
  // CLSCTX_SERVER accepts an in-process, local or remote server, whichever the class registers.
  hr = CoCreateInstance(classId, nullptr, CLSCTX_SERVER, IID_IDispatch, reinterpret_cast<void**>(dispatch.put()));
  if (FAILED(hr)) objectError(kCreateObject, hr, args);
  return objectValue(std::move(dispatch));
}

rt::Value callMethod(const rt::Value& object, std::string_view member, const std::vector<rt::Value>& args) {
  // Both flags are passed so that a name works as a method or as a property read with arguments.
  return invoke(object, member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args);
}

rt::Value getProperty(const rt::Value& object, std::string_view member) {
  return invoke(object, member, DISPATCH_PROPERTYGET, {});
}

void setProperty(const rt::Value& object, std::string_view member, const rt::Value& value) {
  (void)invoke(object, member, DISPATCH_PROPERTYPUT, {value});
}

}  // namespace kit
