#pragma once

#include "fw/Document.h"

// The program's document: it holds nothing, so Save writes an empty file and opening reads
// nothing.
class CMorvaneDoc : public fw::Document {
public:
    bool OnNewDocument() override;

protected:
    void Serialize(fw::Direction direction) override;
};
