#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {

class FieldContext;

/// How one C++ type is read from and written to JSON. Specialised in FieldIO.h (and next to the types
/// that need it); a field of a type without a specialisation does not compile.
template <typename T, typename Enable = void>
struct FieldIO;

/// A field seen through the visitor: its address and its type's JSON conversions.
struct FieldBinding {
    void* value;
    bool (*read)(const nlohmann::json& in, void* value, FieldContext& ctx);
    void (*write)(const void* value, nlohmann::json& out, FieldContext& ctx);
    const char* typeName;
};

/// Walks a component's editor fields. Components declare them once:
/// `void Fields(FieldVisitor& v) override { v("speed", speed); v("target", target); }`
class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;

    template <typename T>
    void operator()(const char* name, T& value) {
        Visit(name, FieldBinding{&value, &ReadThunk<T>, &WriteThunk<T>, FieldIO<T>::TypeName()});
    }
    virtual void Visit(const char* name, const FieldBinding& field) = 0;

  private:
    template <typename T>
    static bool ReadThunk(const nlohmann::json& in, void* v, FieldContext& ctx) {
        return FieldIO<T>::Read(in, *static_cast<T*>(v), ctx);
    }
    template <typename T>
    static void WriteThunk(const void* v, nlohmann::json& out, FieldContext& ctx) {
        FieldIO<T>::Write(*static_cast<const T*>(v), out, ctx);
    }
};

}  // namespace engine
