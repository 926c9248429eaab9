#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// The suggested names of recruits.
class NamesGenerator : public engine::Component {
  public:
    EH_COMPONENT(NamesGenerator)
    void Fields(engine::FieldVisitor& v) override;
    /// One of Names, uniformly at random; empty when there are none.
    std::string GetName() const;

    std::vector<std::string> Names;
};
