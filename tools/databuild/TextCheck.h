// The completeness of the texts: every text the game reads is written in all seven
// languages.
#pragma once
#include "databuild/DataSet.h"

// True when every text id is written in all seven languages or in none, and every id
// left empty is one the game may show empty (text 0, the credits roll's blank rows) or
// does not read. False with a message naming the id and the languages that lack it.
bool CheckTextsComplete(const CDataSet& data);

// Whether the game may leave the text of this id empty.
bool IsOptionalText(int id);
