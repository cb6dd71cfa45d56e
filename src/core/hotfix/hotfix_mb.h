#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "runtime/type_builder.h"
#include "runtime/value.h"

/// The contract between the host's components and the gameplay module's script classes, and the small records that
/// scene data and scripts exchange.
namespace Zorn::Core {

/// An object that scene data hands to a script: a named reference to an engine object.
struct AnvilObject {
    static void Describe(runtime::TypeBuilder<AnvilObject>& type);

    std::string Name;
    engine::Ref<engine::Object> Object;
    std::string Type;
};

/// A script class that lives on a scene object, hosted by a HotfixMBContainer, which forwards its lifecycle here.
/// Every call is made on the main thread; what one throws reaches the engine's hook, which logs it.
class IHotfixMB {
public:
    virtual ~IHotfixMB();

    /// For panels only: the class name without its namespace prefix.
    virtual void InitMB(const runtime::ValueList& objects) = 0;
    virtual void Awake_Proxy(engine::Ref<engine::Node> rGo, const std::vector<AnvilObject>& rObjs) = 0;
    virtual void Start_Proxy() = 0;
    virtual void Update_Proxy() = 0;
    virtual void OnDestroy_Proxy() = 0;
    virtual void OnEnable_Proxy() = 0;
    virtual void OnDisable_Proxy() = 0;
};

/// The scripts' own records; nothing in the host reads them.
struct BaseDataObject {
    std::string Name;
    runtime::Value Object;
    std::string Type;
};

struct BaseDataDisplayObject {
    std::string Name;
    std::int32_t IntObject = 0;
    std::int64_t LongObject = 0;
    float FloatObject = 0;
    double DoubleObject = 0;
    std::string StringObject;
    std::string Type;
};

enum class BaseDataType : std::int32_t { Int = 0, Long = 1, Float = 2, Double = 3, String = 4 };

}  // namespace Zorn::Core
