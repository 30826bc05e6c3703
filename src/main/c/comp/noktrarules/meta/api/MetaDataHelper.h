#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "comp/noktrarules/meta/api/IMetaDataValidierung.h"

namespace noktrarules_27_0 {

// Short questions about a data type. Each lets the meta data's exception for an unknown field pass.

/// The number of the field's nesting levels.
std::size_t getAnzahlIndices(const IMetaDataValidierung* meta, const std::string& uniqueName);

/// `ebene` counts from 0; one that the field does not have throws `std::out_of_range`.
long getMaxIndexAufEbene(const IMetaDataValidierung* meta, const std::string& uniqueName, std::size_t ebene);

std::int32_t getMaxUSBFuerName(const IMetaDataValidierung* meta, const std::string& nameOderPfad);
const std::string& getUniqueName(const IMetaDataValidierung* meta, const std::string& nameOderPfad);
bool isFeldDefiniert(const IMetaDataValidierung* meta, const std::string& nameOderPfad);
const std::string& getVZOderAppVersion(const IMetaDataValidierung* meta);
bool hatUsbIndexFelder(const IMetaDataValidierung* meta);

}  // namespace noktrarules_27_0
