          draw = 0;
          byId('nu').style.display = 'none';
          byId('py').style.display = '';
