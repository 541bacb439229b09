/*
 * Ties a form to its frame and document. Attach must run before Frame, GetDocument or
 * ResizeParentToFit, which use its pointers unchecked.
 */
#include "fw/FormView.h"

#include <QMainWindow>

#include "fw/DataExchange.h"
#include "fw/FrameWindow.h"

namespace fw {

void FormView::OnInitialUpdate() {
    UpdateData(Exchange::Show);
}

void FormView::Attach(FrameWindow& frame, Document& document) {
    frame_ = &frame;
    document_ = &document;
    // SetView puts the form's widget into the frame, so the widget is created first.
    Create(frame.Widget());
    frame.SetView(*this, document);
}

void FormView::ResizeParentToFit() {
    frame_->FitClientArea(Widget()->width(), Widget()->height());
}

}  // namespace fw
