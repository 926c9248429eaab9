#pragma once

/// What the catalogue finds by ID among assets of kinds above the items (abilities): they implement
/// this, so the catalogue need not know them.
class CatalogueEntry {
  public:
    virtual ~CatalogueEntry() = default;
    virtual int CatalogueID() const = 0;
};
