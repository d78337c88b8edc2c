        byId('sp').size = oldExplorer ? 1 : 4;
        byId('alt').size = byId('td').size = oldExplorer ? 3 : 5;
