// Has the document show the named local files anew wherever it shows them as pictures: in the
// elements that it has now, and in those that it makes later from its own text, such as an info
// window's. The engine keeps each picture that a document has loaded under its address for as
// long as the document lives, and shows it again for that address although the file has been
// rewritten since. So a renewed file is loaded under an address of its own, which still names the
// same file: the query of a file address takes no part in finding the file.
//
// Called with the files' paths. It runs in the program's own world, where the page's scripts
// neither see nor disturb it; the page's text and variables stay as they are.
(function (paths) {
  const renewal = window.renewedPictures ??= (() => {
    const generations = new Map();  // path -> the renewal that last named it
    let renewals = 0;

    function AddressOf(picture) {
      try {
        return picture.src ? new URL(picture.src) : null;
      } catch (unreadable) {
        return null;
      }
    }

    function PathOf(address) {
      try {
        return decodeURIComponent(address.pathname);
      } catch (malformed) {
        return address.pathname;
      }
    }

    function Renew(picture) {
      const address = AddressOf(picture);
      if (!address || address.protocol !== 'file:') return;
      const generation = generations.get(PathOf(address));
      if (generation === undefined) return;
      const search = '?renewed=' + generation;
      if (address.search === search) return;
      address.search = search;
      picture.src = address.href;
    }

    function RenewWithin(node) {
      if (node instanceof HTMLImageElement) Renew(node);
      if (node.querySelectorAll) node.querySelectorAll('img').forEach(Renew);
    }

    // Renewing an address changes it too, and then finds it renewed already.
    new MutationObserver((changes) => {
      for (const change of changes) {
        if (change.type === 'attributes') Renew(change.target);
        change.addedNodes.forEach(RenewWithin);
      }
    }).observe(document, {subtree: true, childList: true, attributes: true,
                          attributeFilter: ['src']});

    return {
      Add(paths) {
        ++renewals;
        for (const path of paths) generations.set(path, renewals);
        RenewWithin(document);
      },
    };
  })();
  renewal.Add(paths);
})
