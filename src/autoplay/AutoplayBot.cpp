#include "autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "autoplay/BotEyes.h"
#include "autoplay/BotPanels.h"
#include "autoplay/RunTracker.h"
#include "dungeon/DoorVisual.h"
#include "dungeon/PhysicalRoom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Layers.h"
#include "text/LocalizationSystem.h"

namespace {

float Distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A room's middle: its entry area's centre, which stands whether or not the room is awake.
engine::Vec2 Middle(const PhysicalRoom& room) {
    if (const engine::Transform* entry = room.transform().Find("Entry")) {
        const engine::Vec3 p = entry->position();
        return {p.x, p.y};
    }
    const engine::Vec3 p = room.transform().position();
    return {p.x, p.y};
}

}  // namespace

std::string AutoplayBot::Name(uint64_t room) const {
    for (PhysicalRoom* r : _world.FindObjectsOfType<PhysicalRoom>(true))
        if (r->gameObject().GetInstanceID() == room) return r->gameObject().name;
    return "?";
}

AutoplayBot::AutoplayBot(engine::World& world, const AutoplayTuning& tuning, const RunTracker* tracker)
    : _world(world), _tuning(tuning), _tracker(tracker), _combat(tuning), _hands(tuning.potionSlot) {
    _wallMask = engine::Layers::GetMask({"Wall"});
}

void AutoplayBot::LearnLevel() {
    std::vector<PhysicalRoom*> rooms = _world.FindObjectsOfType<PhysicalRoom>(true);
    if (rooms.size() == _roomCount && (rooms.empty() || _explorer.Knows(rooms.front()->gameObject().GetInstanceID())))
        return;
    _roomCount = rooms.size();
    std::vector<BotExplorer::Room> tree;
    for (PhysicalRoom* r : rooms) {
        BotExplorer::Room node;
        node.id = r->gameObject().GetInstanceID();
        if (PhysicalRoom* parent = r->GetPreviousRoom()) node.parent = parent->gameObject().GetInstanceID();
        for (const auto& child : r->NextRooms)
            if (PhysicalRoom* c = child.Get()) node.children.push_back(c->gameObject().GetInstanceID());
        node.boss = r->roomType == RoomType::Boss;
        tree.push_back(std::move(node));
    }
    _explorer.SetRooms(std::move(tree));
    _room.reset();
    _ignoredLoot.clear();
    _lastScan = -1e9;
}

std::optional<uint64_t> AutoplayBot::CurrentRoom(engine::Vec2 at) const {
    for (PhysicalRoom* r : _world.FindObjectsOfType<PhysicalRoom>()) {
        engine::BoxCollider2D* box = r->boxCollider.Get();
        if (box && box->bounds().Contains(at)) return r->gameObject().GetInstanceID();
    }
    return std::nullopt;
}

void AutoplayBot::Rescan(engine::Vec2 at) {
    // The awake rooms, or the space round the adventurer and the way out when the level has none.
    engine::Vec2 lo = at, hi = at;
    bool any = false;
    for (PhysicalRoom* r : _world.FindObjectsOfType<PhysicalRoom>()) {
        engine::BoxCollider2D* box = r->boxCollider.Get();
        if (!box) continue;
        const engine::Bounds b = box->bounds();
        lo = {std::min(lo.x, b.min().x), std::min(lo.y, b.min().y)};
        hi = {std::max(hi.x, b.max().x), std::max(hi.y, b.max().y)};
        any = true;
    }
    const float margin = any ? _tuning.mapMargin : _tuning.sightDistance * 2;
    lo = {lo.x - margin, lo.y - margin};
    hi = {hi.x + margin, hi.y + margin};
    // Shut leaves open as the adventurer walks into them: they are ways, not walls.
    std::vector<engine::Bounds> openings;
    for (DoorVisual* door : _world.FindObjectsOfType<DoorVisual>()) {
        if (auto* box = door->gameObject().GetComponent<engine::BoxCollider2D>()) openings.push_back(box->bounds());
    }
    _map.Scan(engine::Bounds::FromMinMax(lo, hi), _tuning.mapNodeSize, _bodyRadius + _tuning.mapClearance, _wallMask,
              openings);
    _lastScan = _now;
}

BotCommand AutoplayBot::Explore(const BotView& view) {
    BotCommand c;
    // Loot first, then the next room of the plan, then the way out.
    const engine::Vec2* loot = nullptr;
    for (const engine::Vec2& l : view.loot) {
        const bool ignored = std::any_of(_ignoredLoot.begin(), _ignoredLoot.end(),
                                         [&](engine::Vec2 i) { return Distance(i, l) < 0.5f; });
        if (!ignored && (!loot || Distance(l, view.player) < Distance(*loot, view.player))) loot = &l;
    }
    // Loot that stays where it lies once reached (a full bag) is left alone.
    if (loot && Distance(*loot, view.player) <= _tuning.interactReach) {
        if (!_lootSince || Distance(_lootAt, *loot) > 0.5f) {
            _lootAt = *loot;
            _lootSince = _now;
        } else if (_now - *_lootSince >= _tuning.lootGiveUpSeconds) {
            _ignoredLoot.push_back(*loot);
            _lootSince.reset();
            loot = nullptr;
        }
    }
    if (loot) {
        c.moveTo = *loot;
        if (Distance(*loot, view.player) <= _tuning.interactReach && _now - _lastInteract >= 0.5) {
            c.interact = true;
            _lastInteract = _now;
        }
        return c;
    }
    if (_room) {
        if (std::optional<uint64_t> goal = _explorer.Goal()) {
            if (std::optional<uint64_t> hop = _explorer.NextHop(*_room, *goal)) {
                for (PhysicalRoom* r : _world.FindObjectsOfType<PhysicalRoom>(true)) {
                    if (r->gameObject().GetInstanceID() != *hop) continue;
                    c.moveTo = Middle(*r);
                    if (hop != _hop) {
                        _hop = hop;
                        engine::Log::Trace("Autoplay: from room " + Name(*_room) + " to " + r->gameObject().name +
                                           " on the way to " + Name(*goal));
                    }
                    return c;
                }
            }
        }
    }
    if (view.exit) {
        c.moveTo = *view.exit;
        // A way home is used through the interaction button; a portal is walked into.
        if (Distance(*view.exit, view.player) <= _tuning.interactReach && _now - _lastInteract >= 0.5) {
            c.interact = true;
            _lastInteract = _now;
        }
    }
    return c;
}

void AutoplayBot::Unstick(const BotView& view, BotCommand& c) {
    // Walking but not getting anywhere (a corner, a crate): side-step for a moment, left and right in turn.
    if (_now < _sideStepUntil) {
        c.move = _sideStep;
        return;
    }
    const bool walking = c.move.x != 0 || c.move.y != 0;
    if (!walking || Distance(view.player, _stillSince) > 0.15f) {
        _stillSince = view.player;
        _stillAt = _now;
        return;
    }
    if (_now - _stillAt < _tuning.unstickSeconds) return;
    _sideLeft = !_sideLeft;
    _sideStep = _sideLeft ? engine::Vec2{-c.move.y, c.move.x} : engine::Vec2{c.move.y, -c.move.x};
    _sideStepUntil = _now + 0.4;
    _stillAt = _now;
    _lastPlan = -1e9;
    c.move = _sideStep;
}

bool AutoplayBot::PressButtons() {
    std::vector<BotPanels::SeenButton> buttons = BotPanels::Look(_world);
    if (buttons.empty()) return false;
    const std::string scene = _world.ActiveScene().name();
    if (scene != _buttonScene) {
        _buttonScene = scene;
        _deadButtons.clear();
        _pressedCounter.reset();
    }
    // An entry "button?counter" is pressed only while the number shown beside the counter's label is
    // above 0 (the recruit's points); a key stands for its text in the current language.
    auto shown = [](const std::string& key) {
        return key.rfind("icon:", 0) == 0 ? key : LocalizationSystem::GetLocalisedValue(key);
    };
    // A counted press that left the count as it was (a chained attribute) marks its button useless.
    if (_pressedCounter && _now - _lastClick >= _tuning.clickSeconds) {
        if (BotPanels::Counter(_world, _pressedCounter->label) == _pressedCounter->before)
            _deadButtons.push_back(_pressedCounter->middle);
        _pressedCounter.reset();
    }
    std::erase_if(buttons, [this](const BotPanels::SeenButton& b) {
        return std::find(_deadButtons.begin(), _deadButtons.end(), b.middle) != _deadButtons.end();
    });
    std::vector<std::string> wanted;
    std::vector<std::string> counters;  // the counter of each wanted entry, or empty
    for (const std::string& entry : _tuning.buttons) {
        const size_t q = entry.find('?');
        std::string counter;
        if (q != std::string::npos) {
            counter = shown(entry.substr(q + 1));
            const std::optional<int> left = BotPanels::Counter(_world, counter);
            if (!left || *left <= 0) continue;
        }
        wanted.push_back(shown(entry.substr(0, q)));
        counters.push_back(counter);
    }
    const BotPanels::SeenButton* b = BotPanels::Pick(buttons, wanted);
    if (!b) return false;
    _hands.Release();
    // A panel still laid out or sliding in is not clicked yet: the button must stand still a frame.
    const bool still = b->label == _lastButton.label && b->middle == _lastButton.middle;
    _lastButton = *b;
    if (still && _now - _lastClick >= _tuning.clickSeconds) {
        engine::Log::Trace("Autoplay: presses \"" + (b->label.empty() ? b->icon : b->label) + "\"");
        for (size_t i = 0; i < wanted.size(); ++i) {
            const bool match = wanted[i].rfind("icon:", 0) == 0 ? "icon:" + b->icon == wanted[i] : wanted[i] == b->label;
            if (!match) continue;
            if (!counters[i].empty())
                _pressedCounter = PressedCounter{counters[i], BotPanels::Counter(_world, counters[i]), b->middle};
            break;
        }
        _hands.Click(b->middle);
        _lastClick = _now;
    }
    return true;
}

void AutoplayBot::OnInput() {
    _now = engine::Time::unscaledTime;
    if (_tracker && _tracker->ended()) return _hands.Release();
    // Panels, rooms, loot and the way out are looked at a few times a second (every frame while a
    // wanted button shows); the adventurer, enemies and arrows every frame.
    const bool glance = _buttonsShown || _now - _lastGlance >= _tuning.glanceSeconds;
    if (glance) {
        _lastGlance = _now;
        _buttonsShown = PressButtons();
        if (_buttonsShown) return;
    }
    _view = BotEyes::Look(_world, _tuning, glance ? nullptr : &_view, &_player);
    const BotView& view = _view;
    if (!view.hasPlayer || view.dead) return _hands.Release();

    _bodyRadius = view.bodyRadius;
    if (glance) {
        LearnLevel();
        const std::optional<uint64_t> room = CurrentRoom(view.player);
        if (room && room != _room) {
            _room = room;
            _explorer.Visit(*room);
            Rescan(view.player);
        }
        if (!_map.Covers(view.player) || _now - _lastScan > 5.0) Rescan(view.player);
    }

    BotCommand c;
    if (std::optional<BotCommand> fight = _combat.Decide(view, _now)) {
        c = *fight;
    } else {
        c = Explore(view);
    }
    if (c.moveTo) {
        const bool replan = _now - _lastPlan >= _tuning.repathSeconds;
        if (replan) _lastPlan = _now;
        c.move = _map.Steer(view.player, *c.moveTo, _tuning.waypointReach, replan);
    }
    Unstick(view, c);
    _hands.Apply(c);
}
