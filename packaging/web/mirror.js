// The window for screen readers. The program draws its window on a canvas,
// which a screen reader cannot read; Qt 6.4 for the browser gives the page no
// accessibility tree of its own. So the program hands the page a tree of its
// controls (app/web/page_mirror.h) whenever it changes, and this builds an
// off-screen copy of the window out of real elements: groups, texts, buttons
// and check boxes by their roles and names, the facts line as a polite live
// region, a field's contents after its name, the 途中式 window's lines as
// MathML, which a screen reader reads as mathematics. A button or check box
// pressed here (by a screen reader, the keyboard or a click) presses the
// program's own control. The copy takes no room and shows nothing: the
// canvas stays as it is.
(function () {
  'use strict';
  const root = document.createElement('div');
  root.id = 'ichiji-mirror';
  // Visually hidden, but in the accessibility tree.
  root.style.cssText = 'position:absolute;left:0;top:0;width:1px;height:1px;margin:-1px;' +
    'padding:0;border:0;overflow:hidden;clip-path:inset(50%);white-space:pre;';
  // A message box that opens is read out at once.
  const announcer = document.createElement('div');
  announcer.setAttribute('aria-live', 'assertive');
  root.appendChild(announcer);
  const windows = document.createElement('div');
  root.appendChild(windows);

  const elements = new Map();  // the program's id -> element

  // MathML is built element by element in its namespace, from the elements
  // and attributes the program writes and nothing else: the markup is
  // parsed as XML (no script runs, no HTML is made of it) and copied.
  const MATHML = 'http://www.w3.org/1998/Math/MathML';
  const MATH_ELEMENTS = new Set(['math', 'mrow', 'mi', 'mn', 'mo', 'mtext', 'mfrac', 'msqrt', 'msup',
    'mtable', 'mtr', 'mtd']);
  const MATH_ATTRIBUTES = new Set(['display', 'mathvariant', 'stretchy', 'fence', 'form']);
  function mathCopy(from) {
    if (from.nodeType === Node.TEXT_NODE) return document.createTextNode(from.data);
    if (from.nodeType !== Node.ELEMENT_NODE || from.namespaceURI !== MATHML || !MATH_ELEMENTS.has(from.localName))
      return null;
    const el = document.createElementNS(MATHML, from.localName);
    for (const a of from.attributes) if (!a.namespaceURI && MATH_ATTRIBUTES.has(a.name)) el.setAttribute(a.name, a.value);
    for (const c of from.childNodes) {
      const copy = mathCopy(c);
      if (copy) el.appendChild(copy);
    }
    return el;
  }
  // The children of a <math> for `markup`; its plain text in <mtext> where
  // the markup is not one <math> element.
  function mathChildren(markup, plain) {
    const doc = new DOMParser().parseFromString(markup || '', 'application/xml');
    const top = doc.documentElement;
    if (top && top.namespaceURI === MATHML && top.localName === 'math' && !doc.getElementsByTagName('parsererror').length)
      return [...top.childNodes].map(mathCopy).filter(Boolean);
    const text = document.createElementNS(MATHML, 'mtext');
    text.textContent = plain;
    return [text];
  }

  function press(id) {
    const module = window.qtLoader && qtLoader.module();
    if (module && module._ichiji_mirror_press) module._ichiji_mirror_press(id);
  }

  // The element of a role: created once, kept while the program's control lives.
  function make(node) {
    let el;
    switch (node.role) {
      case 'window': case 'dialog': case 'alert':
        el = document.createElement('div');
        el.setAttribute('role', node.role === 'window' ? 'region' : node.role === 'dialog' ? 'dialog' : 'alertdialog');
        break;
      case 'group':
        el = document.createElement('div');
        el.setAttribute('role', 'group');
        break;
      case 'math':
        el = document.createElementNS(MATHML, 'math');
        break;
      case 'button': case 'checkbox': case 'radio':
        el = document.createElement('button');
        el.type = 'button';
        if (node.role !== 'button') el.setAttribute('role', node.role);
        el.addEventListener('click', () => press(node.id));
        break;
      default:
        el = document.createElement('div');
    }
    // data-role, not dataset: a MathML element need not have one.
    el.setAttribute('data-role', node.role);
    return el;
  }

  function nameOf(el, node) {
    // Mathematics is read from its elements; its plain text is the
    // fallback of those that show no MathML.
    if (node.role === 'math') {
      if (el.ichijiMathml !== node.mathml || el.getAttribute('alttext') !== node.name) {
        el.replaceChildren(...mathChildren(node.mathml, node.name));
        el.ichijiMathml = node.mathml;
        el.setAttribute('alttext', node.name);
      }
      return;
    }
    // Windows and groups are named by a label; everything else by its text.
    if (el.hasAttribute('role') && el.tagName === 'DIV') {
      if (el.getAttribute('aria-label') !== node.name) el.setAttribute('aria-label', node.name);
    } else {
      // A field (the share window's link) reads its name, then what it holds.
      const text = node.value !== undefined ? node.name + '\n' + node.value : node.name;
      if (el.textContent !== text) el.textContent = text;
    }
  }

  function setFlag(el, attribute, on, value) {
    if (on) {
      if (el.getAttribute(attribute) !== value) el.setAttribute(attribute, value);
    } else if (el.hasAttribute(attribute)) {
      el.removeAttribute(attribute);
    }
  }

  // Brings the elements under `parent` in line with `nodes`, in order.
  function sync(parent, nodes, seen) {
    nodes.forEach((node, i) => {
      let el = elements.get(node.id);
      if (!el || el.getAttribute('data-role') !== node.role) {
        el = make(node);
        elements.set(node.id, el);
        if (node.role === 'alert') announce(node);
      }
      seen.add(node.id);
      nameOf(el, node);
      setFlag(el, 'aria-checked', node.checked !== undefined, String(node.checked));
      setFlag(el, 'aria-disabled', node.disabled === true, 'true');
      // What a control is, where its name is what it says (the share window's note).
      setFlag(el, 'aria-description', node.description !== undefined, node.description);
      setFlag(el, 'aria-live', node.live === true, 'polite');
      setFlag(el, 'aria-atomic', node.live === true, 'true');
      if (parent.children[i] !== el) parent.insertBefore(el, parent.children[i] || null);
      if (el.tagName === 'DIV' && el.hasAttribute('role')) sync(el, node.children || [], seen);
    });
    while (parent.children.length > nodes.length) parent.lastElementChild.remove();
  }

  function announce(alert) {
    const texts = [];
    (function collect(nodes) {
      for (const n of nodes || []) {
        if (n.role === 'text' && n.name) texts.push(n.name);
        collect(n.children);
      }
    })(alert.children);
    announcer.textContent = texts.join(' ');
  }

  window.ichijiMirror = function (json) {
    const tree = JSON.parse(json);
    const seen = new Set();
    sync(windows, tree.windows || [], seen);
    for (const id of elements.keys()) if (!seen.has(id)) elements.delete(id);
    if (tree.title && document.title !== tree.title) document.title = tree.title;
  };

  document.body.appendChild(root);
})();
