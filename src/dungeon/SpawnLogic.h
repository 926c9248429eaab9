#pragma once
#include <vector>

#include "dungeon/Door.h"
#include "dungeon/DungeonName.h"
#include "dungeon/Room.h"
#include "dungeon/RoomType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

class DungeonName;
class PhysicalRoom;
class RoomGraph;

/// Places the rooms of a level when its scene starts: a start room at the origin, then the room tree,
/// depth first, each room joined by a door to a free door of its parent or, failing that, of an
/// ancestor. Removes itself when done.
class SpawnLogic : public engine::Component {
  public:
    EH_COMPONENT(SpawnLogic)
    using Pool = std::vector<const engine::Template*>;

    Pool PossibleStartRooms, PossibleNormalRooms, PossibleHubRooms, PossibleRewardRooms, PossibleShopRooms,
        PossibleEventRooms, PossibleBossRooms;
    engine::Ref<RoomGraph> roomGraph;
    engine::Ref<DungeonName> dungeonName;
    Room* _roopPointer = nullptr;
    std::vector<int> _exisitingId;
    int _iterationlimit = 4;

    /// The template's own id and kind, read from its PhysicalRoom fields.
    static int TemplateId(const engine::Template* t);
    static RoomType TemplateType(const engine::Template* t);

    /// The whole placement (normally run by Start): every room placed, the graph dropped.
    void Generate();
    /// Every room placed by the last Generate, the start room first.
    const std::vector<PhysicalRoom*>& placed() const { return _placed; }
    /// The record number of each placed room, in the order of placed().
    const std::vector<int>& placedRecords() const { return _placedRecords; }
    const std::vector<const engine::Template*>& placedTemplates() const { return _placedTemplates; }
    /// Raised when a level's rooms stand, before the placer goes (the level dump tool listens).
    static engine::Event<const SpawnLogic&>& levelPlaced();
    /// Records the last Generate had to place (the start record's included).
    int recordCount() const { return _recordCount; }

    /// Creates `t` at `point`; a door facing back along `direction` is matched unless the point is the
    /// origin; removed at once and null when it does not fit.
    PhysicalRoom* SpawnRoom(const engine::Template* t, engine::Vec3 point, Door::Direction direction);
    /// Fits `t` against `parent`, then its ancestors; null when none can take it.
    PhysicalRoom* SpawnedRoom(const engine::Template* t, PhysicalRoom* parent);
    /// A template from the pool; an event template is not used twice. Null for an empty or used-up pool.
    const engine::Template* ChooseTemplate(const Pool& pool);

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    void Visit(const Room& record, PhysicalRoom* parent);
    const engine::Template* TemplateFor(RoomType type);
    std::vector<PhysicalRoom*> _placed;
    std::vector<int> _placedRecords;
    std::vector<const engine::Template*> _placedTemplates;
    bool _done = false;
    int _recordCount = 0;
};
