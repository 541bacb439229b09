#include "ui/CMorvaneDoc.h"

bool CMorvaneDoc::OnNewDocument() {
    return fw::Document::OnNewDocument();
}

void CMorvaneDoc::Serialize(fw::Direction direction) {
    (void)direction;  // nothing to store or load
}
