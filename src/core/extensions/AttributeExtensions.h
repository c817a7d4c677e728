#pragma once

#include <string>
#include <utility>
#include <vector>

/// Notes on a field for a scene editor. They carry data only.
namespace AttributeExtensions {

/// Hides or greys out a field according to the value of another.
struct HideIfAttribute {
    explicit HideIfAttribute(std::string conditionalSourceField, bool hideInInspector = false, bool hideIfFalse = true)
        : ConditionalSourceField(std::move(conditionalSourceField)),
          HideInInspector(hideInInspector),
          HideIfFalse(hideIfFalse) {}

    std::string ConditionalSourceField;
    bool HideInInspector;
    bool HideIfFalse;
};

struct ReadOnlyAttribute {};

/// A button that calls an operation.
struct ButtonAttribute {
    explicit ButtonAttribute(const std::string& methodName) : ButtonAttribute(methodName, methodName) {}
    ButtonAttribute(std::string methodName, std::string displayName)
        : MethodName(std::move(methodName)), DisplayName(std::move(displayName)) {}

    const std::string MethodName;
    const std::string DisplayName;
};

struct CollectionWrapperBase {};

/// Lets a note apply to a list as a whole instead of to each element.
template <class T>
struct CollectionWrapper : CollectionWrapperBase {
    std::vector<T> Elements;
};

}  // namespace AttributeExtensions
