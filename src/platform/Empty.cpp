namespace Stonefray {}
