#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// A button that opens the game's page (the `URL` setting) in the system browser. Only web addresses
/// are opened: anything else is refused with a warning.
class OpenURL : public engine::Component {
  public:
    EH_COMPONENT(OpenURL)

    /// The setting that holds the address.
    static constexpr const char* URL = "URL";

    /// Registers OpenWebURL for the button's calls.
    void Awake() override;
    /// True when the address was handed to the browser.
    bool OpenWebURL();
};
