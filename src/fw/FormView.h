#pragma once

#include "fw/Window.h"

namespace fw {

class Document;
class FrameWindow;

// A form shown as the main window's client area, in the system's standard colours. Its
// template's default button is pressed by Enter in any of its controls.
class FormView : public Window {
public:
    explicit FormView(const res::DialogTemplate& layout) : Window(layout) {}

    // Sent at start-up and after each document is opened. The framework's step shows the
    // members in the controls.
    virtual void OnInitialUpdate();

    // Builds the form in the frame's client area and ties it to its document.
    void Attach(FrameWindow& frame, Document& document);
    FrameWindow& Frame() const { return *frame_; }
    Document& GetDocument() const { return *document_; }

protected:
    // Resizes the frame, without moving it, so that its client area holds the form exactly.
    void ResizeParentToFit();

private:
    FrameWindow* frame_ = nullptr;
    Document* document_ = nullptr;
};

}  // namespace fw
