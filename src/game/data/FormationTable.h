// The 24 formations of "form.bin", read whole. Every record is checked before the team
// code counts players or divides by its levels.
#pragma once
#include "game/data/FormationRecord.h"

class CStream;

constexpr const char* kFormationFileName = "form.bin";
constexpr int kFormationFileSize = kFormationCount * int(sizeof(FormationRecord));

// Defenders, midfielders and attackers are digits adding up to 10, the levels lie in
// -15..15 and every zone lies on the pitch grid with extents of 0 or more.
bool IsValidFormation(const FormationRecord& f);

// Reads the table from the stream; a short file or a bad record is reported naming
// fileName. A bad record, or one the file lacks in whole or in part, is replaced by the
// first good one, or by a plain 4-4-2 when there is none. False when anything had to be
// replaced.
bool ReadFormationTable(CStream& stream, const char* fileName,
                        FormationRecord out[kFormationCount]);

// ReadFormationTable of the resource "form.bin".
bool LoadFormationTable(FormationRecord out[kFormationCount]);
