#pragma once
#include "engine/core/Registered.h"

/// The interstitial advert the level manager asks for every few tavern loads (it waits 1 s and shows one
/// if one has been loaded). The adverts' component implements it and registers; until then the request
/// finds nothing.
class InterstitialLink : public engine::Registered<InterstitialLink> {
  public:
    virtual ~InterstitialLink() = default;
    virtual void ShowInterstitial() = 0;
};
